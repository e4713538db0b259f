/*
 * Moves, scales and turns a Transform over several frames, as engine::Routine coroutines. A public
 * overload packs its Ease or Curve into an EaseChoice and calls a helper, which binds the other
 * arguments into a lambda for RunEased; that resolves the easing in its first step and awaits the
 * matching Internal routine. Moves and scales hand apply and finish lambdas to
 * detail::DurationTween, while the two rotation routines run loops of their own with different
 * timing rules. The transform travels as an engine::Ref and is looked up again in each step, so
 * one that is destroyed midway ends the tween with an Error.
 */
#include "framework/routines/CoroutineUtils.h"
#include "framework/routines/TweenSteps.h"
#include "platform/math/Quaternion.h"

namespace BNGameplay {

using detail::EaseChoice;
using detail::RequireTransform;
using detail::RunEased;
using engine::Transform;
using engine::Vector3;

namespace {

// Shared by the public world and local moves, with isLocal picking the space. The raw pointer a
// caller passes becomes an engine::Ref at this boundary, before the easing is resolved, so later
// steps can tell that the object is gone.
engine::Routine MoveEased(EaseChoice ease, engine::Ref<Transform> transform, Vector3 origin, Vector3 target,
                          float duration, CoroutineUtils::VectorCallback onValueChanged,
                          CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime,
                          bool isLocal) {
    // Captured by value because RunEased keeps the lambda and may call it after this function has
    // returned. The callbacks are const inside the lambda and so are copied onwards; e is its own
    // parameter and can be moved.
    return RunEased(std::move(ease), [=](BNEase::EaseFunction e) {
        return CoroutineUtils::MoveToInternal(transform, origin, target, duration, std::move(e),
                                              onValueChanged, finishedCallback, clamp, unscaledTime, isLocal);
    });
}

// There is no isLocal flag here, since ScaleToInternal writes the local scale and nothing else.
engine::Routine ScaleEased(EaseChoice ease, engine::Ref<Transform> transform, Vector3 startScale,
                           Vector3 endScale, float duration, CoroutineUtils::VectorCallback onValueChanged,
                           CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunEased(std::move(ease), [=](BNEase::EaseFunction e) {
        return CoroutineUtils::ScaleToInternal(transform, startScale, endScale, duration, std::move(e),
                                               onValueChanged, finishedCallback, clamp, unscaledTime);
    });
}

// Takes a speed in place of a duration and has no clamp flag, because RotateInternal clamps the
// eased value in every case.
engine::Routine RotateEased(EaseChoice ease, engine::Ref<Transform> transform, Vector3 targetRot,
                            float rotationSpeed, CoroutineUtils::VectorCallback onValueChanged,
                            CoroutineUtils::Callback finishedCallback, bool unscaledTime) {
    return RunEased(std::move(ease), [=](BNEase::EaseFunction e) {
        return CoroutineUtils::RotateInternal(transform, targetRot, rotationSpeed, std::move(e),
                                              onValueChanged, finishedCallback, unscaledTime);
    });
}

// No start rotation is passed: RotateToInternal reads it from the transform when it starts
// running, so a tween run after another turns on from where that one left the object.
engine::Routine RotateToEased(EaseChoice ease, engine::Ref<Transform> transform, Vector3 targetRot,
                              float duration, CoroutineUtils::VectorCallback onValueChanged,
                              CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime,
                              bool isLocal) {
    return RunEased(std::move(ease), [=](BNEase::EaseFunction e) {
        return CoroutineUtils::RotateToInternal(transform, targetRot, duration, std::move(e), onValueChanged,
                                                finishedCallback, clamp, unscaledTime, isLocal);
    });
}

}  // namespace

// A plain function, not a coroutine: it builds the lambdas and returns the DurationTween that will
// call them. They must therefore hold copies, as a reference to a parameter or local would dangle
// once this returns. The first step already includes one frame's time: with a linear ease, x going
// from 0 to 8, a duration of 2 and a frame time of 0.5, the first x written is 2, not 0.
engine::Routine CoroutineUtils::MoveToInternal(engine::Ref<Transform> transform, Vector3 origin,
                                               Vector3 target, float duration, BNEase::EaseFunction ease,
                                               VectorCallback onValueChanged, Callback finishedCallback,
                                               bool clamp, bool unscaledTime, bool isLocal) {
    // Both names are literals, so the bare pointer kept by place and by the tween stays valid for
    // as long as steps run.
    const char* tween = isLocal ? "MoveToLocal" : "MoveTo";
    auto place = [transform, isLocal, tween](Vector3 position) {
        Transform& t = RequireTransform(transform, tween);
        if (isLocal) {
            t.SetLocalPosition(position);
        } else {
            t.SetPosition(position);
        }
    };
    // The transform is written first, so the callback sees it already in the new position, and a
    // destroyed transform throws before the callback is reached.
    auto apply = [place, onValueChanged](Vector3 position) {
        place(position);
        if (onValueChanged) onValueChanged(position);
    };
    // Lands on target itself, since the last eased position can miss it. Unclamped and linear,
    // with x from 0 to 10, a duration of 1 and frame times of 0.4, the steps write 4, 8 and 12,
    // and the fourth step sets 10. That last write is not reported to onValueChanged.
    auto finish = [place, target, finishedCallback] {
        place(target);
        if (finishedCallback) finishedCallback();
    };
    // The explicit Vector3 is needed: lambdas convert to std::function parameters, but the
    // compiler cannot deduce V from them.
    return detail::DurationTween<Vector3>(tween, origin, target, duration, std::move(ease), apply, finish,
                                          clamp, unscaledTime);
}

// Built like MoveToInternal, with one fixed space and name. startScale comes from the caller, so
// the scale the transform has beforehand plays no part.
engine::Routine CoroutineUtils::ScaleToInternal(engine::Ref<Transform> transform, Vector3 startScale,
                                                Vector3 endScale, float duration, BNEase::EaseFunction ease,
                                                VectorCallback onValueChanged, Callback finishedCallback,
                                                bool clamp, bool unscaledTime) {
    auto apply = [transform, onValueChanged](Vector3 scale) {
        RequireTransform(transform, "ScaleTo").SetLocalScale(scale);
        if (onValueChanged) onValueChanged(scale);
    };
    // The end scale is in place before finishedCallback runs, so a callback that destroys the
    // transform or rescales it has the last word.
    auto finish = [transform, endScale, finishedCallback] {
        RequireTransform(transform, "ScaleTo").SetLocalScale(endScale);
        if (finishedCallback) finishedCallback();
    };
    return detail::DurationTween<Vector3>("ScaleTo", startScale, endScale, duration, std::move(ease), apply,
                                          finish, clamp, unscaledTime);
}

engine::Routine CoroutineUtils::RotateInternal(engine::Ref<Transform> transform, Vector3 targetRot,
                                               float rotationSpeed, BNEase::EaseFunction ease,
                                               VectorCallback onValueChanged, Callback finishedCallback,
                                               bool unscaledTime) {
    // An empty ease fails here with the tween's name, before the transform has been read or
    // changed.
    detail::RequireEase(ease, "Rotate");
    // Read once and kept: each step interpolates from this fixed start, so rotation changes made
    // elsewhere between steps are overwritten, not added.
    const engine::Quaternion start = RequireTransform(transform, "Rotate").GetRotation();
    const engine::Quaternion end = engine::Quaternion::Euler(targetRot);
    float progress = 0.0f;
    for (bool first = true;; first = false) {
        // The first step adds no time, so it applies and reports ease(0) before any turning
        // starts.
        if (!first) {
            progress += detail::FrameTime(unscaledTime) * rotationSpeed;
            if (progress >= 1.0f) {
                // This step bypasses the ease and writes the exact target, then returns without
                // another frame's wait and without calling onValueChanged.
                RequireTransform(transform, "Rotate").SetRotation(end);
                if (finishedCallback) finishedCallback();
                co_return;
            }
        }
        Transform& t = RequireTransform(transform, "Rotate");
        // Clamped, so an overshooting curve never turns past the target.
        t.SetRotation(engine::Quaternion::Slerp(start, end, engine::Mathf::Clamp01(ease(progress))));
        // Reports the world angles read back from the transform, whereas RotateToInternal reports
        // the angles of the rotation it computed.
        if (onValueChanged) onValueChanged(t.GetEulerAngles());
        co_await engine::NextFrame{};
    }
}

// Turns to targetRot in a set time, in local or world space; start, place and the final write must
// all use the same space. Unlike DurationTween it ends as soon as elapsed equals duration: with a
// duration of 1 and frame times of 0.5, steps one and two apply ease(0.5) and ease(1), and step
// three finishes.
engine::Routine CoroutineUtils::RotateToInternal(engine::Ref<Transform> transform, Vector3 targetRot,
                                                 float duration, BNEase::EaseFunction ease,
                                                 VectorCallback onValueChanged, Callback finishedCallback,
                                                 bool clamp, bool unscaledTime, bool isLocal) {
    const char* tween = isLocal ? "RotateToLocal" : "RotateTo";
    detail::RequireEase(ease, tween);
    const engine::Quaternion start = isLocal ? RequireTransform(transform, tween).GetLocalRotation()
                                             : RequireTransform(transform, tween).GetRotation();
    const engine::Quaternion end = engine::Quaternion::Euler(targetRot);
    auto place = [transform, isLocal, tween](engine::Quaternion rotation) {
        Transform& t = RequireTransform(transform, tween);
        if (isLocal) {
            t.SetLocalRotation(rotation);
        } else {
            t.SetRotation(rotation);
        }
    };
    float elapsed = 0.0f;
    for (;;) {
        // Not below: a duration of 0 ends in the first step. Past here duration > elapsed >= 0.
        if (!(elapsed < duration)) {
            place(end);
            if (finishedCallback) finishedCallback();
            co_return;
        }
        elapsed += detail::FrameTime(unscaledTime);
        // The division is reached only with duration above 0. The input may pass 1 in the last
        // eased step, for example 1.2 after three frames of 0.4 with a duration of 1; clamp limits
        // the result of the ease, not this input.
        float e = ease(elapsed / duration);
        if (clamp) e = engine::Mathf::Clamp01(e);
        // Unclamped interpolation lets a curve that leaves the range 0 to 1 swing past either end;
        // place(end) still settles the rotation afterwards.
        const engine::Quaternion rotation = clamp ? engine::Quaternion::Lerp(start, end, e)
                                                  : engine::Quaternion::LerpUnclamped(start, end, e);
        place(rotation);
        if (onValueChanged) onValueChanged(rotation.EulerAngles());
        co_await engine::NextFrame{};
    }
}

engine::Routine CoroutineUtils::MoveTo(Transform* transform, Vector3 origin, Vector3 target, float duration,
                                       Ease type, VectorCallback onValueChanged, Callback finishedCallback,
                                       bool clamp, bool unscaledTime) {
    return MoveEased(EaseChoice::Of(type), transform, origin, target, duration, std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime, false);
}

// The curve is copied into the EaseChoice during this call, so the caller may change or release
// its own curve before the tween starts.
engine::Routine CoroutineUtils::MoveTo(Transform* transform, Vector3 origin, Vector3 target, float duration,
                                       Curve curve, VectorCallback onValueChanged, Callback finishedCallback,
                                       bool clamp, bool unscaledTime) {
    return MoveEased(EaseChoice::Of(curve), transform, origin, target, duration, std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime, false);
}

engine::Routine CoroutineUtils::MoveToLocal(Transform* transform, Vector3 origin, Vector3 target,
                                            float duration, Ease type, VectorCallback onValueChanged,
                                            Callback finishedCallback, bool clamp, bool unscaledTime) {
    return MoveEased(EaseChoice::Of(type), transform, origin, target, duration, std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime, true);
}

engine::Routine CoroutineUtils::MoveToLocal(Transform* transform, Vector3 origin, Vector3 target,
                                            float duration, Curve curve, VectorCallback onValueChanged,
                                            Callback finishedCallback, bool clamp, bool unscaledTime) {
    return MoveEased(EaseChoice::Of(curve), transform, origin, target, duration, std::move(onValueChanged),
                     std::move(finishedCallback), clamp, unscaledTime, true);
}

engine::Routine CoroutineUtils::ScaleTo(Transform* transform, Vector3 startScale, Vector3 endScale,
                                        float duration, Ease type, VectorCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    return ScaleEased(EaseChoice::Of(type), transform, startScale, endScale, duration,
                      std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::ScaleTo(Transform* transform, Vector3 startScale, Vector3 endScale,
                                        float duration, Curve curve, VectorCallback onValueChanged,
                                        Callback finishedCallback, bool clamp, bool unscaledTime) {
    return ScaleEased(EaseChoice::Of(curve), transform, startScale, endScale, duration,
                      std::move(onValueChanged), std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::Rotate(Transform* transform, Vector3 targetRot, float rotationSpeed,
                                       Ease type, VectorCallback onValueChanged, Callback finishedCallback,
                                       bool unscaledTime) {
    return RotateEased(EaseChoice::Of(type), transform, targetRot, rotationSpeed, std::move(onValueChanged),
                       std::move(finishedCallback), unscaledTime);
}

engine::Routine CoroutineUtils::Rotate(Transform* transform, Vector3 targetRot, float rotationSpeed,
                                       Curve curve, VectorCallback onValueChanged, Callback finishedCallback,
                                       bool unscaledTime) {
    return RotateEased(EaseChoice::Of(curve), transform, targetRot, rotationSpeed, std::move(onValueChanged),
                       std::move(finishedCallback), unscaledTime);
}

engine::Routine CoroutineUtils::RotateTo(Transform* transform, Vector3 targetRot, float duration, Ease type,
                                         VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                         bool unscaledTime) {
    return RotateToEased(EaseChoice::Of(type), transform, targetRot, duration, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime, false);
}

engine::Routine CoroutineUtils::RotateTo(Transform* transform, Vector3 targetRot, float duration, Curve curve,
                                         VectorCallback onValueChanged, Callback finishedCallback, bool clamp,
                                         bool unscaledTime) {
    return RotateToEased(EaseChoice::Of(curve), transform, targetRot, duration, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime, false);
}

engine::Routine CoroutineUtils::RotateToLocal(Transform* transform, Vector3 targetRot, float duration,
                                              Ease type, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RotateToEased(EaseChoice::Of(type), transform, targetRot, duration, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime, true);
}

engine::Routine CoroutineUtils::RotateToLocal(Transform* transform, Vector3 targetRot, float duration,
                                              Curve curve, VectorCallback onValueChanged,
                                              Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RotateToEased(EaseChoice::Of(curve), transform, targetRot, duration, std::move(onValueChanged),
                         std::move(finishedCallback), clamp, unscaledTime, true);
}

}  // namespace BNGameplay
