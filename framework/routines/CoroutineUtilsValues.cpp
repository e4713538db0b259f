/*
 * Tweens plain floats, vectors and colours, handing each interpolated value to a callback instead
 * of writing it to an object. The public overloads wrap their Ease or Curve in an EaseChoice and
 * go through RunEased, directly or by way of VectorEased and detail::ColourEased, to the matching
 * Internal function. That function adapts the two callbacks with Required and Finish and returns a
 * detail::DurationTween, which does the timing. The callbacks run inside the steps, so an
 * exception thrown by one of them leaves through the routine.
 */
#include "framework/routines/CoroutineUtils.h"
#include "framework/routines/TweenSteps.h"

namespace BNGameplay {

using detail::EaseChoice;
using detail::RunEased;
using engine::Color;
using engine::Vector3;

namespace {

// A required value callback that is missing fails the step that would call it.
template <class V>
std::function<void(V)> Required(std::function<void(V)> callback, const char* tween) {
    // The check sits inside the returned lambda, so it runs with each value and not when the tween
    // is built. The lambda keeps tween as a bare pointer, which is why callers pass a literal.
    return [callback, tween](V value) {
        if (!callback) throw engine::Error(std::string(tween) + ": no value callback");
        callback(value);
    };
}

// DurationTween calls its finish function without testing it. This wrapper gives it something
// callable even when the caller passed no finished callback, which is optional, unlike the value
// callback.
std::function<void()> Finish(CoroutineUtils::Callback finishedCallback) {
    return [finishedCallback] {
        if (finishedCallback) finishedCallback();
    };
}

}  // namespace

// Takes finishedCallback before ease, while the vector and colour versions take ease first; keep
// this in mind when copying a call from one to another. Clamped and linear, from 0 to 10 with a
// duration of 1 and frame times of 0.4, the callback gets 4, 8 and 10, and finishedCallback runs
// in the fourth step.
engine::Routine CoroutineUtils::LerpFloatInternal(float startValue, float endValue, float duration,
                                                  FloatCallback valueChangedCallback,
                                                  Callback finishedCallback, BNEase::EaseFunction ease,
                                                  bool clamp, bool unscaledTime) {
    // Not a coroutine itself: both callbacks are moved into wrappers that the returned routine
    // owns, so nothing refers back to this call's parameters.
    return detail::DurationTween<float>("LerpFloat", startValue, endValue, duration, std::move(ease),
                                        Required(std::move(valueChangedCallback), "LerpFloat"),
                                        Finish(std::move(finishedCallback)), clamp, unscaledTime);
}

// Interpolates without a clamp of its own, so with clamp false an ease result of 1.5 between x
// values 0 and 10 reports 15. With clamp true both the time share and the ease result are held
// between 0 and 1.
engine::Routine CoroutineUtils::LerpVectorInternal(Vector3 startValue, Vector3 endValue, float duration,
                                                   VectorCallback valueChangedCallback,
                                                   BNEase::EaseFunction ease, Callback finishedCallback,
                                                   bool clamp, bool unscaledTime) {
    return detail::DurationTween<Vector3>("LerpVector", startValue, endValue, duration, std::move(ease),
                                          Required(std::move(valueChangedCallback), "LerpVector"),
                                          Finish(std::move(finishedCallback)), clamp, unscaledTime);
}

// A duration of 0 still reports a value: DurationTween takes the time share as 1 instead of
// dividing, calls the value callback once, and finishes in a later step, when elapsed time is
// above 0.
engine::Routine CoroutineUtils::LerpColourInternal(Color startColour, Color endColour, float duration,
                                                   ColourCallback valueChangedCallback,
                                                   BNEase::EaseFunction ease, Callback finishedCallback,
                                                   bool clamp, bool unscaledTime) {
    return detail::DurationTween<Color>("LerpColour", startColour, endColour, duration, std::move(ease),
                                        Required(std::move(valueChangedCallback), "LerpColour"),
                                        Finish(std::move(finishedCallback)), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpFloat(float startValue, float endValue, float duration,
                                          FloatCallback valueChangedCallback, Callback finishedCallback,
                                          Ease type, bool clamp, bool unscaledTime) {
    // The arguments are copied into the lambda because the tween outlives this call. The float
    // overloads each build their own lambda, so a change to one has to be repeated in the other.
    return RunEased(EaseChoice::Of(type), [=](BNEase::EaseFunction e) {
        return LerpFloatInternal(startValue, endValue, duration, valueChangedCallback, finishedCallback,
                                 std::move(e), clamp, unscaledTime);
    });
}

engine::Routine CoroutineUtils::LerpFloat(float startValue, float endValue, float duration,
                                          FloatCallback valueChangedCallback, Callback finishedCallback,
                                          Curve curve, bool clamp, bool unscaledTime) {
    return RunEased(EaseChoice::Of(curve), [=](BNEase::EaseFunction e) {
        return LerpFloatInternal(startValue, endValue, duration, valueChangedCallback, finishedCallback,
                                 std::move(e), clamp, unscaledTime);
    });
}

namespace {

// Holds the lambda for both LerpVector overloads. Its parameters put finishedCallback straight
// after the value callback, but LerpVectorInternal wants the ease between them, so the order
// changes in the call below.
engine::Routine VectorEased(EaseChoice ease, Vector3 startValue, Vector3 endValue, float duration,
                            CoroutineUtils::VectorCallback valueChangedCallback,
                            CoroutineUtils::Callback finishedCallback, bool clamp, bool unscaledTime) {
    return RunEased(std::move(ease), [=](BNEase::EaseFunction e) {
        return CoroutineUtils::LerpVectorInternal(startValue, endValue, duration, valueChangedCallback,
                                                  std::move(e), finishedCallback, clamp, unscaledTime);
    });
}

}  // namespace

engine::Routine CoroutineUtils::LerpVector(Vector3 startValue, Vector3 endValue, float duration,
                                           VectorCallback valueChangedCallback, Ease type,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return VectorEased(EaseChoice::Of(type), startValue, endValue, duration, std::move(valueChangedCallback),
                       std::move(finishedCallback), clamp, unscaledTime);
}

engine::Routine CoroutineUtils::LerpVector(Vector3 startValue, Vector3 endValue, float duration,
                                           VectorCallback valueChangedCallback, Curve curve,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return VectorEased(EaseChoice::Of(curve), startValue, endValue, duration, std::move(valueChangedCallback),
                       std::move(finishedCallback), clamp, unscaledTime);
}

// The wrapper is in detail because LerpAlpha uses it as well; a change to ColourEased reaches the
// alpha tweens too.
engine::Routine CoroutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                           ColourCallback valueChangedCallback, Ease type,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return detail::ColourEased(EaseChoice::Of(type), startColour, endColour, duration,
                               std::move(valueChangedCallback), std::move(finishedCallback), clamp,
                               unscaledTime);
}

engine::Routine CoroutineUtils::LerpColour(Color startColour, Color endColour, float duration,
                                           ColourCallback valueChangedCallback, Curve curve,
                                           Callback finishedCallback, bool clamp, bool unscaledTime) {
    return detail::ColourEased(EaseChoice::Of(curve), startColour, endColour, duration,
                               std::move(valueChangedCallback), std::move(finishedCallback), clamp,
                               unscaledTime);
}

// A colour tween whose two ends are the same color with different alphas, so the callback receives
// a whole Color and not a bare alpha. The alpha that color arrives with is replaced at both ends.
// With alphas 0 and 1, an ease result of 0.25 reports an alpha of 0.25.
engine::Routine CoroutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                          ColourCallback valueChangedCallback, Ease type,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return detail::ColourEased(EaseChoice::Of(type), color.WithAlpha(startAlpha), color.WithAlpha(endAlpha),
                               duration, std::move(valueChangedCallback), std::move(finishedCallback), clamp,
                               unscaledTime);
}

engine::Routine CoroutineUtils::LerpAlpha(Color color, float startAlpha, float endAlpha, float duration,
                                          ColourCallback valueChangedCallback, Curve curve,
                                          Callback finishedCallback, bool clamp, bool unscaledTime) {
    return detail::ColourEased(EaseChoice::Of(curve), color.WithAlpha(startAlpha), color.WithAlpha(endAlpha),
                               duration, std::move(valueChangedCallback), std::move(finishedCallback), clamp,
                               unscaledTime);
}

}  // namespace BNGameplay
