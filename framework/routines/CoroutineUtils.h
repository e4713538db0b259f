#pragma once
#include <functional>
#include <memory>

#include "framework/ease/BNEase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class AnimationCurve;
class CanvasGroup;
class Graphic;
class Material;
class RendererComponent;
class SpriteRenderer;
}  // namespace engine

namespace BNGameplay {

// Builds frame-stepped routines: waits, and eased tweens of transforms, plain values and the colour or
// alpha of visual targets. Nothing runs until the caller starts the routine on a component of its own
// (Behaviour::StartCoroutine); the first step then runs inside that call, one more each frame. Stopping
// the routine, or the end of its host, ends it without its finished callback.
//
// Every tween exists twice: with a BNEase::Type, or with an authored curve (copied when the tween is
// built; none means linear). The public tweens resolve the easing in their first step and run the
// matching ...Internal routine nested; the canvas-group alpha forms resolve at once and are the number
// tween itself.
//
// Duration tweens (moves, scale, number, vector, colour and alpha): in each step, once the elapsed time
// is past `duration` the tween ends (moves and scale set their exact end first) and calls back; else
// the frame time (unscaled with `unscaledTime`) is added, t = elapsed / duration (1 when `duration` is
// 0 or less), clamped with `clamp`, eased, and the value start + (end - start) * e (e clamped with
// `clamp`) is applied and passed on. So the end value lands in the step that passes `duration` and the
// finished callback one frame later.
//
// A step that cannot run (a required value callback missing, a target that no longer exists) ends its
// routine with an error in the log and no finished callback; other routines go on.
class CoroutineUtils {
public:
    using Callback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    using VectorCallback = std::function<void(engine::Vector3)>;
    using ColourCallback = std::function<void(engine::Color)>;
    using Ease = BNEase::Type;
    using Curve = const engine::AnimationCurve*;

    // Waits. The callback may be empty.
    // Calls back in the first frame whose scaled time since the start is at least the delay (0 or
    // less: the next frame, never at once).
    static engine::Routine Delay(float delayInSeconds, Callback finishedCallback);
    // As Delay on real (unscaled) time.
    static engine::Routine DelayRealtime(float delayInSeconds, Callback finishedCallback);
    // Calls back `frames` frames later; 0 or less calls back in the starting step.
    static engine::Routine WaitFrames(int frames, Callback finishedCallback);
    // Calls back once the current frame has been drawn.
    static engine::Routine WaitForEndOfFrame(Callback finishedCallback);

    // World position from `origin` to `target`; exactly `target` at the end.
    static engine::Routine MoveTo(engine::Transform* transform, engine::Vector3 origin,
                                  engine::Vector3 target, float duration, Ease type = Ease::LINEAR,
                                  VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                  bool clamp = true, bool unscaledTime = false);
    static engine::Routine MoveTo(engine::Transform* transform, engine::Vector3 origin,
                                  engine::Vector3 target, float duration, Curve curve,
                                  VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                  bool clamp = true, bool unscaledTime = false);
    // As MoveTo on the local position.
    static engine::Routine MoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                       engine::Vector3 target, float duration, Ease type = Ease::LINEAR,
                                       VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                       bool clamp = true, bool unscaledTime = false);
    static engine::Routine MoveToLocal(engine::Transform* transform, engine::Vector3 origin,
                                       engine::Vector3 target, float duration, Curve curve,
                                       VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                       bool clamp = true, bool unscaledTime = false);
    // Local scale; exactly `endScale` at the end.
    static engine::Routine ScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                   engine::Vector3 endScale, float duration, Ease type = Ease::LINEAR,
                                   VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);
    static engine::Routine ScaleTo(engine::Transform* transform, engine::Vector3 startScale,
                                   engine::Vector3 endScale, float duration, Curve curve,
                                   VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                   bool clamp = true, bool unscaledTime = false);
    // World rotation from the one at the first step toward the Euler angles `targetRot` (degrees),
    // progress growing by frame time * `rotationSpeed`; the eased progress is clamped to 0..1 (no
    // overshoot). Once the progress reaches 1 the exact target is set and the callback runs, in that
    // step. `onValueChanged` gets the Euler angles read back from the transform.
    static engine::Routine Rotate(engine::Transform* transform, engine::Vector3 targetRot,
                                  float rotationSpeed, Ease type = Ease::LINEAR,
                                  VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                  bool unscaledTime = false);
    static engine::Routine Rotate(engine::Transform* transform, engine::Vector3 targetRot,
                                  float rotationSpeed, Curve curve, VectorCallback onValueChanged = {},
                                  Callback finishedCallback = {}, bool unscaledTime = false);
    // World rotation from the one at the first step to `targetRot` over `duration` (normalised lerp);
    // once the elapsed time is not below `duration` the exact target is set and the callback runs in
    // that step (so duration 0 ends in the first step).
    static engine::Routine RotateTo(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                                    Ease type = Ease::LINEAR, VectorCallback onValueChanged = {},
                                    Callback finishedCallback = {}, bool clamp = true,
                                    bool unscaledTime = false);
    static engine::Routine RotateTo(engine::Transform* transform, engine::Vector3 targetRot, float duration,
                                    Curve curve, VectorCallback onValueChanged = {},
                                    Callback finishedCallback = {}, bool clamp = true,
                                    bool unscaledTime = false);
    // As RotateTo on the local rotation.
    static engine::Routine RotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                         float duration, Ease type = Ease::LINEAR,
                                         VectorCallback onValueChanged = {}, Callback finishedCallback = {},
                                         bool clamp = true, bool unscaledTime = false);
    static engine::Routine RotateToLocal(engine::Transform* transform, engine::Vector3 targetRot,
                                         float duration, Curve curve, VectorCallback onValueChanged = {},
                                         Callback finishedCallback = {}, bool clamp = true,
                                         bool unscaledTime = false);

    // Value tweens: the value callback is required. Note LerpFloat takes the finished callback before
    // the easing, LerpVector and LerpColour after it.
    static engine::Routine LerpFloat(float startValue, float endValue, float duration,
                                     FloatCallback valueChangedCallback, Callback finishedCallback = {},
                                     Ease type = Ease::LINEAR, bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpFloat(float startValue, float endValue, float duration,
                                     FloatCallback valueChangedCallback, Callback finishedCallback,
                                     Curve curve, bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpVector(engine::Vector3 startValue, engine::Vector3 endValue, float duration,
                                      VectorCallback valueChangedCallback, Ease type = Ease::LINEAR,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);
    static engine::Routine LerpVector(engine::Vector3 startValue, engine::Vector3 endValue, float duration,
                                      VectorCallback valueChangedCallback, Curve curve,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);
    // All four channels interpolated.
    static engine::Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                                      ColourCallback valueChangedCallback, Ease type = Ease::LINEAR,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);
    static engine::Routine LerpColour(engine::Color startColour, engine::Color endColour, float duration,
                                      ColourCallback valueChangedCallback, Curve curve,
                                      Callback finishedCallback = {}, bool clamp = true,
                                      bool unscaledTime = false);

    // Colour of a target: set on it each step, then `onValueChanged` with the colour.
    static engine::Routine LerpGraphicColour(engine::Graphic* graphic, engine::Color startColour,
                                             engine::Color endColour, float duration,
                                             Ease type = Ease::LINEAR, ColourCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    static engine::Routine LerpGraphicColour(engine::Graphic* graphic, engine::Color startColour,
                                             engine::Color endColour, float duration, Curve curve,
                                             ColourCallback onValueChanged = {},
                                             Callback finishedCallback = {}, bool clamp = true,
                                             bool unscaledTime = false);
    static engine::Routine LerpSpriteColour(engine::SpriteRenderer* sprite, engine::Color startColour,
                                            engine::Color endColour, float duration, Ease type = Ease::LINEAR,
                                            ColourCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool clamp = true,
                                            bool unscaledTime = false);
    static engine::Routine LerpSpriteColour(engine::SpriteRenderer* sprite, engine::Color startColour,
                                            engine::Color endColour, float duration, Curve curve,
                                            ColourCallback onValueChanged = {},
                                            Callback finishedCallback = {}, bool clamp = true,
                                            bool unscaledTime = false);
    // The material's main colour. The tween does not keep the material alive: once nothing else holds
    // it, the next step fails as for a destroyed target.
    static engine::Routine LerpMaterialColour(std::shared_ptr<engine::Material> material,
                                              engine::Color startColour, engine::Color endColour,
                                              float duration, Ease type = Ease::LINEAR,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    static engine::Routine LerpMaterialColour(std::shared_ptr<engine::Material> material,
                                              engine::Color startColour, engine::Color endColour,
                                              float duration, Curve curve, ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    // LerpMaterialColour on the renderer's own material, taken now.
    static engine::Routine LerpRendererColour(engine::RendererComponent* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration,
                                              Ease type = Ease::LINEAR, ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);
    static engine::Routine LerpRendererColour(engine::RendererComponent* renderer, engine::Color startColour,
                                              engine::Color endColour, float duration, Curve curve,
                                              ColourCallback onValueChanged = {},
                                              Callback finishedCallback = {}, bool clamp = true,
                                              bool unscaledTime = false);

    // Alpha of a colour value: from (rgb of `color`, startAlpha) to (the same rgb, endAlpha); the alpha
    // of `color` is ignored. The value callback (required) gets the colour.
    static engine::Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha, float duration,
                                     ColourCallback valueChangedCallback, Ease type = Ease::LINEAR,
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    static engine::Routine LerpAlpha(engine::Color color, float startAlpha, float endAlpha, float duration,
                                     ColourCallback valueChangedCallback, Curve curve,
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // Alpha of a target: its rgb is read now and kept; the whole colour is set each step and
    // `onValueChanged` gets the alpha alone.
    static engine::Routine LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                     float duration, Ease type = Ease::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpAlpha(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                     float duration, Curve curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    static engine::Routine LerpAlpha(std::shared_ptr<engine::Material> material, float startAlpha,
                                     float endAlpha, float duration, Ease type = Ease::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpAlpha(std::shared_ptr<engine::Material> material, float startAlpha,
                                     float endAlpha, float duration, Curve curve,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    // On the renderer's own material, taken now.
    static engine::Routine LerpAlpha(engine::RendererComponent* renderer, float startAlpha, float endAlpha,
                                     float duration, Ease type = Ease::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpAlpha(engine::RendererComponent* renderer, float startAlpha, float endAlpha,
                                     float duration, Curve curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);
    // A number tween of the group's alpha, eased as chosen now.
    static engine::Routine LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                     float duration, Ease type = Ease::LINEAR,
                                     FloatCallback onValueChanged = {}, Callback finishedCallback = {},
                                     bool clamp = true, bool unscaledTime = false);
    static engine::Routine LerpAlpha(engine::CanvasGroup* canvasGroup, float startAlpha, float endAlpha,
                                     float duration, Curve curve, FloatCallback onValueChanged = {},
                                     Callback finishedCallback = {}, bool clamp = true,
                                     bool unscaledTime = false);

    // The step routines, given a resolved easing function.
    static engine::Routine MoveToInternal(engine::Ref<engine::Transform> transform, engine::Vector3 origin,
                                          engine::Vector3 target, float duration, BNEase::EaseFunction ease,
                                          VectorCallback onValueChanged, Callback finishedCallback,
                                          bool clamp, bool unscaledTime, bool isLocal);
    static engine::Routine ScaleToInternal(engine::Ref<engine::Transform> transform,
                                           engine::Vector3 startScale, engine::Vector3 endScale,
                                           float duration, BNEase::EaseFunction ease,
                                           VectorCallback onValueChanged, Callback finishedCallback,
                                           bool clamp, bool unscaledTime);
    static engine::Routine RotateInternal(engine::Ref<engine::Transform> transform, engine::Vector3 targetRot,
                                          float rotationSpeed, BNEase::EaseFunction ease,
                                          VectorCallback onValueChanged, Callback finishedCallback,
                                          bool unscaledTime);
    static engine::Routine RotateToInternal(engine::Ref<engine::Transform> transform,
                                            engine::Vector3 targetRot, float duration,
                                            BNEase::EaseFunction ease, VectorCallback onValueChanged,
                                            Callback finishedCallback, bool clamp, bool unscaledTime,
                                            bool isLocal);
    static engine::Routine LerpFloatInternal(float startValue, float endValue, float duration,
                                             FloatCallback valueChangedCallback, Callback finishedCallback,
                                             BNEase::EaseFunction ease, bool clamp, bool unscaledTime);
    static engine::Routine LerpVectorInternal(engine::Vector3 startValue, engine::Vector3 endValue,
                                              float duration, VectorCallback valueChangedCallback,
                                              BNEase::EaseFunction ease, Callback finishedCallback,
                                              bool clamp, bool unscaledTime);
    static engine::Routine LerpColourInternal(engine::Color startColour, engine::Color endColour,
                                              float duration, ColourCallback valueChangedCallback,
                                              BNEase::EaseFunction ease, Callback finishedCallback,
                                              bool clamp, bool unscaledTime);
};

}  // namespace BNGameplay
