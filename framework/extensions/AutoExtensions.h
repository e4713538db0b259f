/*
 * Declares static tween starters for positions, scales, rotations, colours, alphas and plain
 * numbers, each in one form eased by an Ease value and one eased by a Curve. The compiler picks
 * the form from the target's pointer type and the type of the easing argument. The Curve forms
 * give the curve no default, so a call that leaves the easing out resolves to the Ease form. The
 * struct holds no data, so the returned handle is what a caller must keep if it may want to stop
 * the tween early.
 */
#pragma once
#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/RoutineHandle.h"

namespace BNGameplay {

// Tween starters that run on the persistent routine host rather than on the caller, so a tween keeps
// going when the caller's object is switched off. Each answers the running routine's handle (stop it
// with Brenlo::StopInvoke or CoroutineHelper::Stop).
struct AutoExtensions {
    using Ease = CoroutineUtils::Ease;
    using Callback = CoroutineUtils::Callback;
    using FloatCallback = CoroutineUtils::FloatCallback;
    using VectorCallback = CoroutineUtils::VectorCallback;
    using ColourCallback = CoroutineUtils::ColourCallback;
    using Curve = CoroutineUtils::Curve;

    // The start is an argument with no default, so a caller that wants to begin where the object
    // stands must pass its current position as origin. With only the first four arguments given,
    // the tween is linear, has no callbacks, is clamped and runs on scaled time.
    static engine::RoutineHandle AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                            engine::Vector3 target, float duration, Ease type = Ease::LINEAR,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool clamp = true,
                                            bool unscaledTime = false);
    // The parameter list is identical to AutoMoveTo's, so calling the wrong one of the two still
    // compiles. Only the method name says which was meant, so check the space of origin and target
    // when switching between them.
    static engine::RoutineHandle AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                                 engine::Vector3 target, float duration,
                                                 Ease type = Ease::LINEAR, VectorCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // The two trailing flags are both bool, so their order matters: an eighth argument sets clamp,
    // and unscaledTime can be reached only as the ninth. To ask for unscaled time, write clamp out
    // first, as in (transform, a, b, 1.0f, Ease::LINEAR, {}, {}, true, true).
    static engine::RoutineHandle AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                             engine::Vector3 endScale, float duration,
                                             Ease type = Ease::LINEAR, VectorCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // Unlike the move and scale starters this takes no start value, only the target, so the
    // duration is already the third argument. That shifts each later argument one place to the
    // left compared with AutoScaleTo.
    static engine::RoutineHandle AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                              float duration, Ease type = Ease::LINEAR,
                                              VectorCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // No clamp: the rotation parameter itself stops at the end.
    static engine::RoutineHandle AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                            float rotationSpeed, Ease type = Ease::LINEAR,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool unscaledTime = false);
    // It matches AutoRotateTo argument for argument, so as with the two move starters only the
    // name separates them and a mix-up is not caught by the compiler.
    static engine::RoutineHandle AutoRotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                                   float duration, Ease type = Ease::LINEAR,
                                                   VectorCallback onValueChanged = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);
    // The callback type follows the value being tweened: ColourCallback here, VectorCallback for
    // moves, scales and rotations, FloatCallback for alphas and numbers. To give a finished
    // callback without a value callback, pass the easing and then {} in the onValueChanged place.
    static engine::RoutineHandle AutoLerpColourTo(engine::Graphic* graphic, engine::Color startColour,
                                                  engine::Color endColour, float duration,
                                                  Ease type = Ease::LINEAR,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // A separate overload for sprites, chosen when the argument is an engine::SpriteRenderer
    // pointer. A bare nullptr as the target does not compile, because it converts equally well to
    // the other pointer overloads; a null target needs a typed pointer.
    static engine::RoutineHandle AutoLerpColourTo(engine::SpriteRenderer* sprite, engine::Color startColour,
                                                  engine::Color endColour, float duration,
                                                  Ease type = Ease::LINEAR,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // Start, end and duration are three floats in a row, so swapping them goes unnoticed by the
    // compiler. AutoLerpAlphaTo(graphic, 0.0f, 1.0f, 0.5f) asks for alpha 0 to 1 with a duration
    // of 0.5, while (graphic, 0.5f, 0.0f, 1.0f) asks for 0.5 to 0 with a duration of 1.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                                 float duration, Ease type = Ease::LINEAR,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // A number on scaled time.
    static engine::RoutineHandle AutoLerpTo(float startValue, float endValue, float duration,
                                            FloatCallback valueChangedCallback,
                                            Callback finishedCallback = {}, Ease type = Ease::LINEAR,
                                            bool clamp = true);

    // The same starters eased by an authored curve (copied when the tween starts; none means linear), and
    // the material, renderer and canvas-group targets.
    static engine::RoutineHandle AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                            engine::Vector3 target, float duration, Curve curve,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool clamp = true,
                                            bool unscaledTime = false);
    // The curve sits in the place that the Ease value has in the other form, so the callbacks and
    // flags keep their positions when a call changes from one kind of easing to the other.
    static engine::RoutineHandle AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                                 engine::Vector3 target, float duration, Curve curve,
                                                 VectorCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // The curve has no default here and must be written out. Giving it one would make a call with
    // four arguments ambiguous between this and the Ease form.
    static engine::RoutineHandle AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                             engine::Vector3 endScale, float duration, Curve curve,
                                             VectorCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    // As in the Ease form, no start rotation is passed. The curve is the fourth argument here, not
    // the fifth as in the move and scale forms.
    static engine::RoutineHandle AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                              float duration, Curve curve, VectorCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // The third argument is a speed, not a duration, though both are floats and the call looks the
    // same as one to AutoRotateTo. The last flag differs too: with no clamp parameter, the seventh
    // argument is unscaledTime here but clamp in AutoRotateTo, so a call moved from one to the
    // other changes meaning without an error.
    static engine::RoutineHandle AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                            float rotationSpeed, Curve curve,
                                            VectorCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool unscaledTime = false);
    // Here the seventh argument is clamp and the eighth unscaledTime, as in AutoRotateTo and not
    // as in AutoRotate.
    static engine::RoutineHandle AutoRotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                                   float duration, Curve curve,
                                                   VectorCallback onValueChanged = {},
                                                   Callback finishedCallback = {}, bool clamp = true,
                                                   bool unscaledTime = false);
    // The graphic is passed as a raw pointer, which by itself does not keep the object alive. As
    // the tween can outlast its caller, whoever destroys the graphic early should hold the handle
    // and stop the tween first.
    static engine::RoutineHandle AutoLerpColourTo(engine::Graphic* graphic, engine::Color startColour,
                                                  engine::Color endColour, float duration, Curve curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // The same lifetime rule applies to the sprite: the pointer carries no ownership.
    static engine::RoutineHandle AutoLerpColourTo(engine::SpriteRenderer* sprite, engine::Color startColour,
                                                  engine::Color endColour, float duration, Curve curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // The material comes as a shared_ptr by value, so the call has its own share of ownership,
    // unlike the raw pointers of the scene components. Other holders of the same pointer refer to
    // the same material, so a change written to it is seen by them too.
    static engine::RoutineHandle AutoLerpColourTo(std::shared_ptr<engine::Material> material,
                                                  engine::Color startColour, engine::Color endColour,
                                                  float duration, Ease type = Ease::LINEAR,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // Pass the shared_ptr itself and not the result of get(): its constructor from a raw pointer
    // is explicit, so a plain Material pointer does not match this parameter.
    static engine::RoutineHandle AutoLerpColourTo(std::shared_ptr<engine::Material> material,
                                                  engine::Color startColour, engine::Color endColour,
                                                  float duration, Curve curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // Takes a renderer in place of a material, for callers that hold only the component. Its
    // pointer is raw, so the ownership that the material forms receive is absent here.
    static engine::RoutineHandle AutoLerpColourTo(engine::RendererComponent* renderer,
                                                  engine::Color startColour, engine::Color endColour,
                                                  float duration, Ease type = Ease::LINEAR,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    static engine::RoutineHandle AutoLerpColourTo(engine::RendererComponent* renderer,
                                                  engine::Color startColour, engine::Color endColour,
                                                  float duration, Curve curve,
                                                  ColourCallback onValueChanged = {},
                                                  Callback finishedCallback = {}, bool clamp = true,
                                                  bool unscaledTime = false);
    // A number cannot stand in for the curve by being read as an Ease: C++ does not convert
    // integers or bools to an enum implicitly, so a misplaced flag in this position does not
    // silently pick the Ease form.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                                 float duration, Curve curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Alpha tweens pass plain floats and a FloatCallback even for a material, so a callback
    // written for the colour forms cannot simply be reused when a fade replaces a colour tween.
    static engine::RoutineHandle AutoLerpAlphaTo(std::shared_ptr<engine::Material> material, float startAlpha,
                                                 float endAlpha, float duration, Ease type = Ease::LINEAR,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    static engine::RoutineHandle AutoLerpAlphaTo(std::shared_ptr<engine::Material> material, float startAlpha,
                                                 float endAlpha, float duration, Curve curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // The alpha overloads name no SpriteRenderer, while the colour overloads do, so the sprite
    // form of a colour tween has no direct counterpart here.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::RendererComponent* renderer, float startAlpha,
                                                 float endAlpha, float duration, Ease type = Ease::LINEAR,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    static engine::RoutineHandle AutoLerpAlphaTo(engine::RendererComponent* renderer, float startAlpha,
                                                 float endAlpha, float duration, Curve curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // Canvas groups appear only among the alpha starters; no colour overload takes one.
    static engine::RoutineHandle AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                                 float endAlpha, float duration, Ease type = Ease::LINEAR,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    static engine::RoutineHandle AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                                 float endAlpha, float duration, Curve curve,
                                                 FloatCallback onValueChanged = {},
                                                 Callback finishedCallback = {}, bool clamp = true,
                                                 bool unscaledTime = false);
    // The finished callback has no default, because the curve after it has none and C++ allows
    // defaults only at the end of a list. Pass {} when nothing should run at the end, as in (0.0f,
    // 10.0f, 2.0f, onValue, {}, curve). The value callback is required in both forms, as there is
    // no target object to receive the number. There is no unscaledTime flag here either.
    static engine::RoutineHandle AutoLerpTo(float startValue, float endValue, float duration,
                                            FloatCallback valueChangedCallback, Callback finishedCallback,
                                            Curve curve, bool clamp = true);

private:
    // Takes a ready-made routine by value and answers the same handle type as the starters. It is
    // private, so outside code can start tweens only through the typed starters above.
    static engine::RoutineHandle Run(engine::Routine routine);
};

}  // namespace BNGameplay
