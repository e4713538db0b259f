/*
 * Advances one tween through its delay, start, progress and end. Step adds up the elapsed time and
 * derives the progress from the total, calling the kind's Begin once before its first Apply or
 * ApplyEnd. User callbacks run through Call, so one that throws is logged and the tween goes on.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/Log.h"

namespace engine {

void TweenState::SetEase(Ease ease) {
    m_ease = ease;
    // Eased prefers a curve whenever one is set, so an old curve would hide the new ease.
    m_curve.reset();
}

void TweenState::SetEase(AnimationCurve curve) {
    m_curve = std::move(curve);
}

void TweenState::SetLink(GameObject* object) {
    m_link = object;
    // An empty m_link alone could mean either never linked or linked to an object now destroyed;
    // the flag tells them apart.
    m_hasLink = true;
}

TweenState* TweenState::Root() {
    TweenState* state = this;
    while (state->m_parent) state = state->m_parent;
    return state;
}

const TweenState* TweenState::Root() const {
    const TweenState* state = this;
    while (state->m_parent) state = state->m_parent;
    return state;
}

float TweenState::Eased(float progress) const {
    if (m_curve) return m_curve->Evaluate(progress);
    return EaseValue(m_ease, progress);
}

void TweenState::Call(const std::function<void()>& callback, const char* what) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween ") + what + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string("tween ") + what + " failed: unknown exception");
    }
}

TweenState::StepResult TweenState::Step(double dt, double& leftover) {
    leftover = 0.0;
    m_stepped = true;
    if (!TargetAlive() || !LinkAlive()) return StepResult::Stopped;
    m_elapsed += dt;
    if (m_elapsed + TWEEN_TIME_SLACK < m_delay) return StepResult::Running;
    if (!m_started) {
        m_started = true;
        Begin();
    }
    const double t = std::max(0.0, m_elapsed - m_delay);
    // A duration of 0 always takes this branch, so the division below never sees a zero.
    if (t + TWEEN_TIME_SLACK >= m_duration) {
        ApplyEnd();
        Call(m_onUpdate, "on-update");
        // A kill from the last on-update still prevents on-complete.
        if (IsKilled()) return StepResult::Stopped;
        m_finished = true;
        Call(m_onComplete, "on-complete");
        // With a delay of 0.5, a duration of 1 and 1.6 elapsed, t is 1.1 and about 0.1 is left for
        // a sequence's next item.
        leftover = std::max(0.0, t - m_duration);
        return StepResult::Finished;
    }
    Apply(Eased(static_cast<float>(t / m_duration)));
    Call(m_onUpdate, "on-update");
    return IsKilled() ? StepResult::Stopped : StepResult::Running;
}

}  // namespace engine
