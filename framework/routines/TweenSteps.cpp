/*
 * Supplies the pieces the tween routines share: the stored easing choice, the wrapper that
 * resolves it and awaits the real tween, the frame clock, and checks that throw an Error naming
 * the tween.
 */
#include "framework/routines/TweenSteps.h"

#include "framework/routines/CoroutineUtils.h"
#include "platform/engine/Time.h"

namespace BNGameplay::detail {

EaseChoice EaseChoice::Of(BNEase::Type type) {
    EaseChoice choice;
    choice.m_type = type;
    return choice;
}

EaseChoice EaseChoice::Of(const engine::AnimationCurve* curve) {
    EaseChoice choice;
    choice.m_fromCurve = true;
    // A null curve leaves m_curve empty but m_fromCurve set, so Resolve passes on a null curve and
    // does not fall back to m_type.
    if (curve) choice.m_curve = *curve;
    return choice;
}

BNEase::EaseFunction EaseChoice::Resolve() const {
    if (!m_fromCurve) return BNEase::GetEase(m_type);
    // Points into this object's own copy, which RunEased keeps alive in its coroutine until the
    // nested tween ends.
    return BNEase::GetEase(m_curve ? &*m_curve : nullptr);
}

engine::Routine RunEased(EaseChoice ease, MakeNested nested) {
    engine::Routine step = nested(ease.Resolve());
    co_await step;
}

engine::Routine ColourEased(EaseChoice ease, engine::Color startColour, engine::Color endColour,
                            float duration, std::function<void(engine::Color)> valueChangedCallback,
                            std::function<void()> finishedCallback, bool clamp, bool unscaledTime) {
    return RunEased(std::move(ease), [=](BNEase::EaseFunction e) {
        return CoroutineUtils::LerpColourInternal(startColour, endColour, duration, valueChangedCallback,
                                                  std::move(e), finishedCallback, clamp, unscaledTime);
    });
}

float FrameTime(bool unscaledTime) {
    return unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

engine::Transform& RequireTransform(const engine::Ref<engine::Transform>& transform, const char* tween) {
    engine::Transform* live = transform.Get();
    if (!live) throw engine::Error(std::string(tween) + ": the transform no longer exists");
    return *live;
}

void RequireEase(const BNEase::EaseFunction& ease, const char* tween) {
    if (!ease) throw engine::Error(std::string(tween) + ": no easing function");
}

}  // namespace BNGameplay::detail
