/*
 * Adds a repeating parabola of height to a straight move, starting from the position captured in
 * Begin.
 */
#include "platform/tween/JumpTween.h"

#include <cmath>

namespace engine {

JumpTween::JumpTween(Transform* target, Vector3 end, float power, int jumps, float duration)
    : TweenState(duration), m_target(target), m_end(end), m_power(power), m_jumps(jumps) {}

Vector3 JumpTween::PositionAt(Vector3 start, Vector3 end, float power, int jumps, float eased) {
    const float phase = eased * static_cast<float>(jumps);
    // With 2 jumps, eased 0.25 gives f = 0.5, where 4f(1 - f) is 1 and the height equals power.
    const float f = phase - std::floor(phase);
    return Vector3::LerpUnclamped(start, end, eased) + Vector3::up * (power * 4.0f * f * (1.0f - f));
}

void JumpTween::Begin() {
    m_start = m_target->GetPosition();
}

void JumpTween::Apply(float eased) {
    m_target->SetPosition(PositionAt(m_start, m_end, m_power, m_jumps, eased));
}

void JumpTween::ApplyEnd() {
    m_target->SetPosition(m_end);
}

}  // namespace engine
