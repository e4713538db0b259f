/*
 * Starts tweens of position, rotation, scale, colour, alpha and plain floats without the caller
 * needing a component of its own to run them. Each Auto method builds a routine with the matching
 * CoroutineUtils function, and Run hands it to the shared CoroutineHelper, whose handle goes back
 * to the caller. Nothing is stored here, so that handle is the only link this layer gives to a
 * running tween. The shape of the motion is picked by overload, an Ease or a Curve, with otherwise
 * equal parameters. The helper's instance must exist before a call, or the tween is not started.
 */
#include "framework/extensions/AutoExtensions.h"

#include <utility>

#include "core/brenlo/CoroutineHelper.h"

namespace BNGameplay {

// The one gate to the helper for the Auto methods. The routine arrives already built, since C++
// evaluates the argument before this body runs, so a missing helper is noticed only after the
// CoroutineUtils call has been made.
engine::RoutineHandle AutoExtensions::Run(engine::Routine routine) {
    // Asked for on each call and not cached, so a tween goes to whatever Instance() returns at
    // that moment.
    BNCore::CoroutineHelper* host = BNCore::CoroutineHelper::Instance();
    // Without a helper the routine is dropped and the caller gets a default-constructed handle.
    // Run itself invokes no callback then, so a caller must not count on finishedCallback to carry
    // on.
    return host ? host->Run(std::move(routine)) : engine::RoutineHandle{};
}

// Both ends come from the caller; the transform's present position is not read here. To start from
// where the object stands, pass that position as origin.
engine::RoutineHandle AutoExtensions::AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                                 engine::Vector3 target, float duration, Ease type,
                                                 VectorCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime) {
    // The callbacks are by-value parameters and are moved on, which spares a second copy of what
    // they capture. They must not be used after this call.
    return Run(CoroutineUtils::MoveTo(transform, origin, target, duration, type, std::move(onValueChanged),
                                      std::move(finishedCallback), clamp, unscaledTime));
}

// Origin and target must both be in the parent's space. Mixing a world origin with a local target
// compiles, as both are plain Vector3. Under an unrotated, unscaled parent at (5, 0, 0), world (7,
// 0, 0) is local (2, 0, 0).
engine::RoutineHandle AutoExtensions::AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                                      engine::Vector3 target, float duration, Ease type,
                                                      VectorCallback onValueChanged,
                                                      Callback finishedCallback, bool clamp,
                                                      bool unscaledTime) {
    return Run(CoroutineUtils::MoveToLocal(transform, origin, target, duration, type,
                                           std::move(onValueChanged), std::move(finishedCallback), clamp,
                                           unscaledTime));
}

// The two scales are handed on as given; no factor is applied here to the scale the transform has
// at the time of the call.
engine::RoutineHandle AutoExtensions::AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                                  engine::Vector3 endScale, float duration, Ease type,
                                                  VectorCallback onValueChanged, Callback finishedCallback,
                                                  bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::ScaleTo(transform, startScale, endScale, duration, type,
                                       std::move(onValueChanged), std::move(finishedCallback), clamp,
                                       unscaledTime));
}

// Takes a target but no starting rotation, unlike the move and scale calls, so the caller cannot
// choose the start through this call. targetRot stays a Vector3 and is not converted on the way to
// RotateTo.
engine::RoutineHandle AutoExtensions::AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                                   float duration, Ease type, VectorCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::RotateTo(transform, targetRot, duration, type, std::move(onValueChanged),
                                        std::move(finishedCallback), clamp, unscaledTime));
}

// The third argument is a speed where AutoRotateTo has a duration. Both are floats, so turning one
// call into the other compiles while the number changes its meaning: 2 is a length of time there
// and a rate here.
engine::RoutineHandle AutoExtensions::AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                                 float rotationSpeed, Ease type,
                                                 VectorCallback onValueChanged, Callback finishedCallback,
                                                 bool unscaledTime) {
    // Rotate takes no clamp. The bool right after finishedCallback is therefore unscaledTime,
    // whereas in the other transform calls that place belongs to clamp.
    return Run(CoroutineUtils::Rotate(transform, targetRot, rotationSpeed, type, std::move(onValueChanged),
                                      std::move(finishedCallback), unscaledTime));
}

// For an object without a parent, local and world rotation are the same, so a mix-up with
// AutoRotateTo shows only on child objects.
engine::RoutineHandle AutoExtensions::AutoRotateToLocal(engine::Transform* transform,
                                                        engine::Vector3 targetRot, float duration, Ease type,
                                                        VectorCallback onValueChanged,
                                                        Callback finishedCallback, bool clamp,
                                                        bool unscaledTime) {
    return Run(CoroutineUtils::RotateToLocal(transform, targetRot, duration, type, std::move(onValueChanged),
                                             std::move(finishedCallback), clamp, unscaledTime));
}

// The type of the first argument selects the overload, and each target type has its own
// CoroutineUtils function for colour. A bare nullptr does not compile, because it fits several of
// the overloads equally well.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(engine::Graphic* graphic, engine::Color startColour,
                                                       engine::Color endColour, float duration, Ease type,
                                                       ColourCallback onValueChanged,
                                                       Callback finishedCallback, bool clamp,
                                                       bool unscaledTime) {
    return Run(CoroutineUtils::LerpGraphicColour(graphic, startColour, endColour, duration, type,
                                                 std::move(onValueChanged), std::move(finishedCallback),
                                                 clamp, unscaledTime));
}

// The static type decides. A SpriteRenderer* lands here by exact match, but a sprite held through
// a RendererComponent* goes to the renderer overload and so to LerpRendererColour.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(
    engine::SpriteRenderer* sprite, engine::Color startColour, engine::Color endColour, float duration,
    Ease type, ColourCallback onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpSpriteColour(sprite, startColour, endColour, duration, type,
                                                std::move(onValueChanged), std::move(finishedCallback), clamp,
                                                unscaledTime));
}

// The alpha calls share the one name LerpAlpha, and its overload follows from the argument types.
// Changing a parameter type here can therefore switch to another routine without any edit to the
// call. The value callback is a FloatCallback, so one written for a colour tween cannot simply be
// reused.
engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha,
                                                      float endAlpha, float duration, Ease type,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(graphic, startAlpha, endAlpha, duration, type,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

// There is no target object, so the caller has to apply the value in valueChangedCallback. The
// callbacks stand before type here; in the other calls the easing comes first.
engine::RoutineHandle AutoExtensions::AutoLerpTo(float startValue, float endValue, float duration,
                                                 FloatCallback valueChangedCallback,
                                                 Callback finishedCallback, Ease type, bool clamp) {
    // The last argument is fixed at false, in the place where the other routines receive
    // unscaledTime. AutoLerpTo(0, 100, 2, onChange, onDone, type, true) reaches LerpFloat as 0,
    // 100, 2, onChange, onDone, type, true, false.
    return Run(CoroutineUtils::LerpFloat(startValue, endValue, duration, std::move(valueChangedCallback),
                                         std::move(finishedCallback), type, clamp, false));
}

// Twin of the Ease overload; the type of the fifth argument alone picks between them. The curve is
// handed on as given, so its shape is up to the caller.
engine::RoutineHandle AutoExtensions::AutoMoveTo(engine::Transform* transform, engine::Vector3 origin,
                                                 engine::Vector3 target, float duration, Curve curve,
                                                 VectorCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime) {
    // clamp and unscaledTime are neighbouring bools, so a swapped pair still compiles. Ending the
    // call with true, false asks for clamping and scaled time; false, true asks for the reverse of
    // both.
    return Run(CoroutineUtils::MoveTo(transform, origin, target, duration, curve, std::move(onValueChanged),
                                      std::move(finishedCallback), clamp, unscaledTime));
}

// The Ease and Curve versions share no code here except Run, so a change to how one of them
// forwards its arguments has to be repeated in the other.
engine::RoutineHandle AutoExtensions::AutoMoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                                      engine::Vector3 target, float duration, Curve curve,
                                                      VectorCallback onValueChanged,
                                                      Callback finishedCallback, bool clamp,
                                                      bool unscaledTime) {
    return Run(CoroutineUtils::MoveToLocal(transform, origin, target, duration, curve,
                                           std::move(onValueChanged), std::move(finishedCallback), clamp,
                                           unscaledTime));
}

// The scales keep the places they have in the Ease version, so a caller who switches to a curve
// changes one argument only.
engine::RoutineHandle AutoExtensions::AutoScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                                  engine::Vector3 endScale, float duration, Curve curve,
                                                  VectorCallback onValueChanged, Callback finishedCallback,
                                                  bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::ScaleTo(transform, startScale, endScale, duration, curve,
                                       std::move(onValueChanged), std::move(finishedCallback), clamp,
                                       unscaledTime));
}

// The curve goes with a duration here and with a speed in AutoRotate, so moving a curve between
// the two calls means working out the number before it again. Turning 90 degrees in 3 seconds, for
// instance, is an average of 30 degrees per second.
engine::RoutineHandle AutoExtensions::AutoRotateTo(engine::Transform* transform, engine::Vector3 targetRot,
                                                   float duration, Curve curve, VectorCallback onValueChanged,
                                                   Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::RotateTo(transform, targetRot, duration, curve, std::move(onValueChanged),
                                        std::move(finishedCallback), clamp, unscaledTime));
}

// No duration is passed, so the running time cannot be read off the call. Steps that must follow
// the turn should hang on finishedCallback or the handle and not on a separate timer.
engine::RoutineHandle AutoExtensions::AutoRotate(engine::Transform* transform, engine::Vector3 targetRot,
                                                 float rotationSpeed, Curve curve,
                                                 VectorCallback onValueChanged, Callback finishedCallback,
                                                 bool unscaledTime) {
    return Run(CoroutineUtils::Rotate(transform, targetRot, rotationSpeed, curve, std::move(onValueChanged),
                                      std::move(finishedCallback), unscaledTime));
}

// The parameter list is the same as that of AutoRotateTo, so the compiler does not notice when the
// wrong one of the two is called.
engine::RoutineHandle AutoExtensions::AutoRotateToLocal(engine::Transform* transform,
                                                        engine::Vector3 targetRot, float duration,
                                                        Curve curve, VectorCallback onValueChanged,
                                                        Callback finishedCallback, bool clamp,
                                                        bool unscaledTime) {
    return Run(CoroutineUtils::RotateToLocal(transform, targetRot, duration, curve, std::move(onValueChanged),
                                             std::move(finishedCallback), clamp, unscaledTime));
}

// A second tween on the same graphic does not stop the first, since nothing here records which
// targets are in use. A caller who needs to end the earlier one must have kept its handle.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(engine::Graphic* graphic, engine::Color startColour,
                                                       engine::Color endColour, float duration, Curve curve,
                                                       ColourCallback onValueChanged,
                                                       Callback finishedCallback, bool clamp,
                                                       bool unscaledTime) {
    return Run(CoroutineUtils::LerpGraphicColour(graphic, startColour, endColour, duration, curve,
                                                 std::move(onValueChanged), std::move(finishedCallback),
                                                 clamp, unscaledTime));
}

// This layer takes no ownership of the sprite and does not follow its lifetime: the routine is run
// by the helper, not by the object that carries the sprite.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(
    engine::SpriteRenderer* sprite, engine::Color startColour, engine::Color endColour, float duration,
    Curve curve, ColourCallback onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpSpriteColour(sprite, startColour, endColour, duration, curve,
                                                std::move(onValueChanged), std::move(finishedCallback), clamp,
                                                unscaledTime));
}

// A material used by several renderers is one object, so a colour written to it shows on all of
// them.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(std::shared_ptr<engine::Material> material,
                                                       engine::Color startColour, engine::Color endColour,
                                                       float duration, Ease type,
                                                       ColourCallback onValueChanged,
                                                       Callback finishedCallback, bool clamp,
                                                       bool unscaledTime) {
    // The caller's reference is passed along and none stays behind in this function. A shared_ptr
    // that has been moved from is empty, so material must not be read after this point.
    return Run(CoroutineUtils::LerpMaterialColour(std::move(material), startColour, endColour, duration, type,
                                                  std::move(onValueChanged), std::move(finishedCallback),
                                                  clamp, unscaledTime));
}

// If the caller holds the only reference and passes it by copy, the use count is 2 on entry, and
// the move below adds none.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(std::shared_ptr<engine::Material> material,
                                                       engine::Color startColour, engine::Color endColour,
                                                       float duration, Curve curve,
                                                       ColourCallback onValueChanged,
                                                       Callback finishedCallback, bool clamp,
                                                       bool unscaledTime) {
    return Run(CoroutineUtils::LerpMaterialColour(std::move(material), startColour, endColour, duration,
                                                  curve, std::move(onValueChanged),
                                                  std::move(finishedCallback), clamp, unscaledTime));
}

// Which material of the renderer is coloured is settled in LerpRendererColour, not here. A caller
// who already holds the exact material can use the shared_ptr overload.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(
    engine::RendererComponent* renderer, engine::Color startColour, engine::Color endColour, float duration,
    Ease type, ColourCallback onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpRendererColour(renderer, startColour, endColour, duration, type,
                                                  std::move(onValueChanged), std::move(finishedCallback),
                                                  clamp, unscaledTime));
}

// There is no shortcut for equal colours: a call with startColour the same as endColour still
// builds a routine and hands it to the helper.
engine::RoutineHandle AutoExtensions::AutoLerpColourTo(
    engine::RendererComponent* renderer, engine::Color startColour, engine::Color endColour, float duration,
    Curve curve, ColourCallback onValueChanged, Callback finishedCallback, bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpRendererColour(renderer, startColour, endColour, duration, curve,
                                                  std::move(onValueChanged), std::move(finishedCallback),
                                                  clamp, unscaledTime));
}

// The order of the two alphas sets the direction: 0 then 1 fades in, 1 then 0 fades out. Neither
// is checked against that range here.
engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(engine::Graphic* graphic, float startAlpha,
                                                      float endAlpha, float duration, Curve curve,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(graphic, startAlpha, endAlpha, duration, curve,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

// Three floats stand side by side, so a wrong order compiles. AutoLerpAlphaTo(material, 1, 0,
// 0.5f, ...) means start 1, end 0 and duration 0.5.
engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(std::shared_ptr<engine::Material> material,
                                                      float startAlpha, float endAlpha, float duration,
                                                      Ease type, FloatCallback onValueChanged,
                                                      Callback finishedCallback, bool clamp,
                                                      bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(std::move(material), startAlpha, endAlpha, duration, type,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(std::shared_ptr<engine::Material> material,
                                                      float startAlpha, float endAlpha, float duration,
                                                      Curve curve, FloatCallback onValueChanged,
                                                      Callback finishedCallback, bool clamp,
                                                      bool unscaledTime) {
    // Without std::move this could still compile, but it would pass a copy and leave this function
    // holding a reference of its own until it returns.
    return Run(CoroutineUtils::LerpAlpha(std::move(material), startAlpha, endAlpha, duration, curve,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

// A zero or negative duration is not filtered out here; LerpAlpha receives it as given and decides
// what it means.
engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(engine::RendererComponent* renderer, float startAlpha,
                                                      float endAlpha, float duration, Ease type,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(renderer, startAlpha, endAlpha, duration, type,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(engine::RendererComponent* renderer, float startAlpha,
                                                      float endAlpha, float duration, Curve curve,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(renderer, startAlpha, endAlpha, duration, curve,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

// Fading through a group takes one routine for everything in it. Fading ten graphics one by one
// would take ten calls and leave ten handles to look after.
engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                                      float endAlpha, float duration, Ease type,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(canvasGroup, startAlpha, endAlpha, duration, type,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

// The choice between this and the Ease version rests on one argument. If Ease or Curve gained an
// implicit conversion that let the same argument fit both equally well, existing calls would
// become ambiguous.
engine::RoutineHandle AutoExtensions::AutoLerpAlphaTo(engine::CanvasGroup* canvasGroup, float startAlpha,
                                                      float endAlpha, float duration, Curve curve,
                                                      FloatCallback onValueChanged, Callback finishedCallback,
                                                      bool clamp, bool unscaledTime) {
    return Run(CoroutineUtils::LerpAlpha(canvasGroup, startAlpha, endAlpha, duration, curve,
                                         std::move(onValueChanged), std::move(finishedCallback), clamp,
                                         unscaledTime));
}

// The curve comes sixth, after both callbacks, so a call adapted from AutoLerpAlphaTo has to move
// it from its place in front of them.
engine::RoutineHandle AutoExtensions::AutoLerpTo(float startValue, float endValue, float duration,
                                                 FloatCallback valueChangedCallback,
                                                 Callback finishedCallback, Curve curve, bool clamp) {
    // The fixed false matches the Ease version, which keeps both kinds of float tween on the same
    // clock. Making it selectable means changing the two together.
    return Run(CoroutineUtils::LerpFloat(startValue, endValue, duration, std::move(valueChangedCallback),
                                         std::move(finishedCallback), curve, clamp, false));
}

}  // namespace BNGameplay
