/*
 * Adds a fading sine to the scale captured in Begin. Apply builds an absolute scale from that
 * start each time, so nothing accumulates between steps.
 */
#include "platform/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

PunchTween::PunchTween(Transform* target, Vector3 amplitude, float duration, int vibrato, float elasticity)
    : TweenState(duration),
      m_target(target),
      m_amplitude(amplitude),
      m_vibrato(vibrato),
      m_elasticity(elasticity) {}

// With vibrato 1, elasticity 0.5 and eased 0.75, x is 1.5 and the sine -1; elasticity makes it
// -0.5 and the second half-wave's weight of 1/2 gives -0.25.
float PunchTween::Wave(float eased, int vibrato, float elasticity) {
    const int halfWaves = vibrato + 1;
    const float x = eased * static_cast<float>(halfWaves);
    float wave = std::sin(Mathf::PI * x);
    if (wave < 0.0f) wave *= elasticity;
    // At eased 1 the floor lands one past the last half-wave; the clamp keeps its weight at
    // 1/halfWaves instead of 0.
    const int index = std::clamp(static_cast<int>(std::floor(x)), 0, halfWaves - 1);
    return wave * static_cast<float>(halfWaves - index) / static_cast<float>(halfWaves);
}

void PunchTween::Begin() {
    m_start = m_target->GetLocalScale();
}

void PunchTween::Apply(float eased) {
    m_target->SetLocalScale(m_start + m_amplitude * Wave(eased, m_vibrato, m_elasticity));
}

void PunchTween::ApplyEnd() {
    m_target->SetLocalScale(m_start);
}

}  // namespace engine
