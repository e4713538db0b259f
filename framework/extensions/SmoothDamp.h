#pragma once
#include "platform/math/Vector3.h"

namespace BNGameplay {

// Critically damped followers of a moving target, stepped once per frame on scaled time with no speed
// limit. Each keeps its running velocity between calls.
class SmoothDampFloat {
public:
    SmoothDampFloat(float current, float smoothTime) : m_current(current), m_smoothTime(smoothTime) {}
    // Moves toward `target`, stores and returns the new value.
    float SmoothDamp(float target);
    void SetSmoothTime(float smoothTime) { m_smoothTime = smoothTime; }
    float CurrentValue() const { return m_current; }

private:
    float m_speed = 0.0f;
    float m_current;
    float m_smoothTime;
};

// As SmoothDampFloat for an angle in degrees: takes the shorter way across 0/360.
class SmoothDampAngle {
public:
    SmoothDampAngle(float current, float smoothTime) : m_current(current), m_smoothTime(smoothTime) {}
    float SmoothDamp(float target);
    void SetSmoothTime(float smoothTime) { m_smoothTime = smoothTime; }
    float CurrentValue() const { return m_current; }

private:
    float m_speed = 0.0f;
    float m_current;
    float m_smoothTime;
};

class SmoothDampVector3 {
public:
    SmoothDampVector3(engine::Vector3 current, float smoothTime)
        : m_current(current), m_smoothTime(smoothTime) {}
    engine::Vector3 SmoothDamp(engine::Vector3 target);
    void SetSmoothTime(float smoothTime) { m_smoothTime = smoothTime; }
    engine::Vector3 CurrentValue() const { return m_current; }

private:
    engine::Vector3 m_speed;
    engine::Vector3 m_current;
    float m_smoothTime;
};

}  // namespace BNGameplay
