#include "platform/anim/AnimatorLayerPlayer.h"

#include <cmath>

#include "platform/anim/AnimPose.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {
// A frame longer than this many loops of a clip fires the events of the last passes only.
constexpr int MAX_LOOP_PASSES = 64;

// Appends the events a state passes between two normalised times. `inclusive` counts an event
// exactly at `from` (the first advance of a state that was just entered).
void CollectEvents(const AnimationClip* clip, float from, float to, bool inclusive, bool loop, float length,
                   std::vector<AnimationEvent>& fired) {
    if (!clip || clip->GetEvents().empty()) return;
    const auto& events = clip->GetEvents();
    if (length <= 0.0f) {
        // A clip without length passes all of its events at once, when it is entered.
        if (inclusive) fired.insert(fired.end(), events.begin(), events.end());
        return;
    }
    auto due = [&](float t) { return (inclusive ? t >= from : t > from) && t <= to; };
    if (!loop) {
        for (const AnimationEvent& e : events) {
            if (due(Mathf::Clamp01(e.time / length))) fired.push_back(e);
        }
        return;
    }
    if (to - from > static_cast<float>(MAX_LOOP_PASSES)) {
        from = to - static_cast<float>(MAX_LOOP_PASSES);
        inclusive = false;
    }
    const double first = std::floor(static_cast<double>(from));
    const double last = std::floor(static_cast<double>(to));
    for (double pass = first; pass <= last; pass += 1.0) {
        for (const AnimationEvent& e : events) {
            const float t = static_cast<float>(pass + static_cast<double>(Mathf::Min(e.time / length, 1.0f)));
            if (due(t)) fired.push_back(e);
        }
    }
}
}  // namespace

AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorController& controller, int layer)
    : m_controller(&controller), m_layerIndex(layer) {
    m_current.state = Layer().defaultState;
}

float AnimatorLayerPlayer::LengthOf(int state) const {
    const auto& clip = Layer().states[static_cast<size_t>(state)].clip;
    return clip ? clip->GetLength() : 0.0f;
}

float AnimatorLayerPlayer::StartTime(int state, float normalizedTime) const {
    if (Layer().states[static_cast<size_t>(state)].loop) return Mathf::Max(normalizedTime, 0.0f);
    return Mathf::Clamp01(normalizedTime);
}

void AnimatorLayerPlayer::Play(int state, float normalizedTime) {
    if (!std::isfinite(normalizedTime)) {
        if (m_next.state == state) {
            m_current = m_next;
        } else if (m_current.state != state) {
            m_current = {state, 0.0f, true};
        }
    } else {
        m_current = {state, StartTime(state, normalizedTime), true};
    }
    m_next = {};
    m_fadeElapsed = m_fadeDuration = 0.0f;
}

void AnimatorLayerPlayer::CrossFade(int state, float normalizedDuration, float normalizedOffset) {
    if (!std::isfinite(normalizedOffset)) normalizedOffset = 0.0f;
    const Playback& leaving = InTransition() ? m_next : m_current;
    const float duration = normalizedDuration * LengthOf(leaving.state);
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        Play(state, normalizedOffset);
        return;
    }
    if (InTransition()) m_current = m_next;
    m_next = {state, StartTime(state, normalizedOffset), true};
    m_fadeElapsed = 0.0f;
    m_fadeDuration = duration;
}

// Moves one playback; returns the seconds left over past the end of a state that ended (0 while
// it still plays).
float AnimatorLayerPlayer::Step(Playback& p, float dt, std::vector<AnimationEvent>& fired) const {
    const AnimatorControllerState& state = Layer().states[static_cast<size_t>(p.state)];
    const float length = LengthOf(p.state);
    const float delta = dt * state.speed;
    const float before = p.normalizedTime;
    const bool fresh = p.fresh;
    p.fresh = false;
    float after;
    float overflow = 0.0f;
    if (length <= 0.0f) {
        // Nothing to play: the state is over as soon as it is evaluated.
        after = 1.0f;
        overflow = Mathf::Max(dt, 0.0f);
    } else {
        after = before + delta / length;
        if (!state.loop) {
            if (after >= 1.0f) {
                overflow = state.speed > 0.0f ? (after - 1.0f) * length / state.speed : 0.0f;
                after = 1.0f;
            }
            after = Mathf::Max(after, 0.0f);
        } else if (after < 0.0f) {
            after += std::ceil(-after);  // a loop played backwards wraps round instead of going negative
        }
    }
    if (delta > 0.0f || fresh)
        CollectEvents(state.clip.get(), before, after, fresh, state.loop, length, fired);
    p.normalizedTime = after;
    return overflow;
}

void AnimatorLayerPlayer::Advance(float dt, std::vector<AnimationEvent>& fired) {
    float remaining = 0.0f;
    if (InTransition()) {
        // Both states play on while fading; neither follows its next state until the fade ends.
        Step(m_current, dt, fired);
        Step(m_next, dt, fired);
        m_fadeElapsed += std::fabs(dt);
        if (m_fadeElapsed < m_fadeDuration) return;
        m_current = m_next;
        m_next = {};
        m_fadeElapsed = m_fadeDuration = 0.0f;
    } else {
        remaining = Step(m_current, dt, fired);
    }
    // Each hop enters a state once at most, so a ring of empty states cannot spin forever.
    for (size_t hops = 0; hops < Layer().states.size(); ++hops) {
        const AnimatorControllerState& state = Layer().states[static_cast<size_t>(m_current.state)];
        if (state.loop || state.next < 0 || m_current.normalizedTime < 1.0f) break;
        m_current = {state.next, 0.0f, true};
        remaining = Step(m_current, remaining, fired);
    }
}

void AnimatorLayerPlayer::SampleOne(const Playback& p, AnimPose& pose) const {
    const AnimatorControllerState& state = Layer().states[static_cast<size_t>(p.state)];
    if (!state.clip) return;
    const float length = state.clip->GetLength();
    float time = 0.0f;
    if (length > 0.0f) {
        time = state.loop ? Mathf::Repeat(p.normalizedTime, 1.0f) * length
                          : Mathf::Clamp01(p.normalizedTime) * length;
    }
    state.clip->Sample(time, pose);
}

void AnimatorLayerPlayer::Sample(AnimPose& pose, AnimPose& scratch, GameObject& root) const {
    pose.Clear();
    SampleOne(m_current, pose);
    if (!InTransition()) return;
    scratch.Clear();
    SampleOne(m_next, scratch);
    pose.FadeTo(scratch, m_fadeElapsed / m_fadeDuration, root);
}

}  // namespace engine
