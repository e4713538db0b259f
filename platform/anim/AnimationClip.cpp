/*
 * Holds a clip's curves and events and evaluates them at a time. AddCurve and AddEvent keep keys
 * and events sorted by time, which the searches in Evaluate and AddEvent rely on, and Sample
 * writes each curve's value into a pose.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/anim/AnimPose.h"
#include "platform/engine/Error.h"

namespace engine {

float ClipCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than `time`; the segment is [next - 1, next].
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Stepped curves hold the earlier key until the next one; the time test also prevents a
    // division by zero.
    if (stepped || b.time <= a.time) return a.value;
    // Keys (1, 10) and (3, 20) at time 1.5 give t = 0.25 and the value 12.5.
    const float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
}

float AnimationClip::GetLength() const {
    // A set length wins even over later keys or events.
    if (m_length) return *m_length;
    float last = 0.0f;
    // back() needs a key in each curve, which AddCurve guarantees.
    for (const ClipCurve& curve : m_curves) last = std::max(last, curve.keys.back().time);
    for (const AnimationEvent& event : m_events) last = std::max(last, event.time);
    return last;
}

void AnimationClip::AddCurve(ClipCurve curve) {
    if (curve.keys.empty()) throw Error("a curve needs at least one key");
    if (curve.channel < 0 || curve.channel >= ChannelCount(curve.property)) {
        throw Error("channel " + std::to_string(curve.channel) + " out of range for " +
                    std::string(PropertyName(curve.property)));
    }
    // An on/off flag has no values in between.
    if (curve.property == AnimatedProperty::Active) curve.stepped = true;
    // Stable, so keys at the same time keep their given order and can form a jump.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const ClipCurve::Key& a, const ClipCurve::Key& b) { return a.time < b.time; });
    m_curves.push_back(std::move(curve));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // An event goes after those with the same time, keeping the order of adding.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

// The pose keeps pointers to the curves' paths, so the clip must stay alive and gain no curves
// while the pose is in use.
void AnimationClip::Sample(float time, AnimPose& pose) const {
    for (const ClipCurve& curve : m_curves)
        pose.Set(curve.path, curve.property, curve.channel, curve.Evaluate(time));
}

}  // namespace engine
