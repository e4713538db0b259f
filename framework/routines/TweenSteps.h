#pragma once
// The shared step logic behind CoroutineUtils; not part of its public face.
#include <functional>
#include <optional>
#include <string>

#include "framework/ease/BNEase.h"
#include "platform/engine/Error.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace BNGameplay::detail {

// An easing chosen by type or by curve, resolved when the tween's first step runs. The curve is a
// copy: the caller's may be gone by then.
class EaseChoice {
public:
    static EaseChoice Of(BNEase::Type type);
    static EaseChoice Of(const engine::AnimationCurve* curve);
    BNEase::EaseFunction Resolve() const;

private:
    BNEase::Type m_type = BNEase::Type::LINEAR;
    bool m_fromCurve = false;
    std::optional<engine::AnimationCurve> m_curve;
};

using MakeNested = std::function<engine::Routine(BNEase::EaseFunction)>;

// The wrapper of the public tweens: its first step resolves the easing and runs the step routine
// nested; it ends when that one ends.
engine::Routine RunEased(EaseChoice ease, MakeNested nested);

// LerpColourInternal behind the wrapper: the public colour tween every colour and alpha form uses.
engine::Routine ColourEased(EaseChoice ease, engine::Color startColour, engine::Color endColour,
                            float duration, std::function<void(engine::Color)> valueChangedCallback,
                            std::function<void()> finishedCallback, bool clamp, bool unscaledTime);

// This frame's time, scaled or not.
float FrameTime(bool unscaledTime);

// The transform behind `transform`, or an Error naming the tween.
engine::Transform& RequireTransform(const engine::Ref<engine::Transform>& transform, const char* tween);
void RequireEase(const BNEase::EaseFunction& ease, const char* tween);

inline float Interpolate(float a, float b, float e) {
    return engine::Mathf::LerpUnclamped(a, b, e);
}
inline engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float e) {
    return engine::Vector3::LerpUnclamped(a, b, e);
}
inline engine::Color Interpolate(engine::Color a, engine::Color b, float e) {
    return engine::Color::LerpUnclamped(a, b, e);
}

// The duration-tween steps (see CoroutineUtils); `tween` (a literal) names it in errors. `apply` writes and
// reports a value; `finish` runs in the step after the elapsed time passed `duration` (exact end value, then
// the finished callback).
template <class V>
engine::Routine DurationTween(const char* tween, V start, V end, float duration, BNEase::EaseFunction ease,
                              std::function<void(V)> apply, std::function<void()> finish, bool clamp,
                              bool unscaledTime) {
    RequireEase(ease, tween);
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed > duration) {
            finish();
            co_return;
        }
        elapsed += FrameTime(unscaledTime);
        // A tween of no length is at its end at once, whatever the frame time (never 0 / 0).
        float t = duration > 0.0f ? elapsed / duration : 1.0f;
        if (clamp) t = engine::Mathf::Clamp01(t);
        float e = ease(t);
        if (clamp) e = engine::Mathf::Clamp01(e);
        apply(Interpolate(start, end, e));
        co_await engine::NextFrame{};
    }
}

}  // namespace BNGameplay::detail
