/*
 * Steps a stored value toward a target by the frame's delta time. Each call advances the follower
 * again, so two calls in one frame move it twice.
 */
#include "framework/extensions/SmoothDamp.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace BNGameplay {

float SmoothDampFloat::SmoothDamp(float target) {
    m_current = engine::Mathf::SmoothDamp(m_current, target, m_speed, m_smoothTime, engine::Mathf::Infinity,
                                          engine::Time::deltaTime());
    return m_current;
}

float SmoothDampAngle::SmoothDamp(float target) {
    // The target seen from the current angle along the shorter arc, in (-180, 180].
    float delta = std::fmod(target - m_current, 360.0f);
    // std::fmod keeps the sign of its first operand, so one correction is enough: from 350 to 10
    // it gives -340, which becomes 20.
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    // Aims at current plus delta, so the stored angle is not wrapped: in that example it heads for
    // 370, not 10.
    m_current = engine::Mathf::SmoothDamp(m_current, m_current + delta, m_speed, m_smoothTime,
                                          engine::Mathf::Infinity, engine::Time::deltaTime());
    return m_current;
}

engine::Vector3 SmoothDampVector3::SmoothDamp(engine::Vector3 target) {
    m_current = engine::Vector3::SmoothDamp(m_current, target, m_speed, m_smoothTime, engine::Mathf::Infinity,
                                            engine::Time::deltaTime());
    return m_current;
}

}  // namespace BNGameplay
