/*
 * Records where and when the pointer went down, and on release passes the drag to Classify, whose
 * answer picks the one event to invoke. Classify uses its arguments alone, so the limits can be
 * tried without any input or component.
 */
#include "game/widgets/SwipeDetector.h"

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/input/Input.h"

void SwipeDetector::Reflect(engine::TypeInfo<SwipeDetector>& t) {
    t.Field("m_maxAngleDiff", &SwipeDetector::m_maxAngleDiff)
        .Field("m_minDist", &SwipeDetector::m_minDist)
        .Field("m_minSpeed", &SwipeDetector::m_minSpeed)
        .Field("m_onSwipeUp", &SwipeDetector::m_onSwipeUp)
        .Field("m_onSwipeDown", &SwipeDetector::m_onSwipeDown)
        .Field("m_onSwipeLeft", &SwipeDetector::m_onSwipeLeft)
        .Field("m_onSwipeRight", &SwipeDetector::m_onSwipeRight);
}

SwipeDetector::Swipe SwipeDetector::Classify(engine::Vector2 delta, float seconds, float maxAngleDiff,
                                             float minDist, float minSpeed) {
    const float distance = delta.Magnitude();
    // Compared as distance > speed × time, so a drag within one instant counts as fast, not as a
    // division by zero.
    if (!(distance > minSpeed * seconds) || !(distance > minDist)) return Swipe::NONE;
    const engine::Vector2 n = delta / distance;
    // The limit is strict, and above 45 degrees the sectors overlap, so order decides: at a limit
    // of 50, an exact up-right diagonal is RIGHT, not UP.
    if (engine::Vector2::Angle(n, engine::Vector2::left) < maxAngleDiff) return Swipe::LEFT;
    if (engine::Vector2::Angle(n, engine::Vector2::right) < maxAngleDiff) return Swipe::RIGHT;
    if (engine::Vector2::Angle(n, engine::Vector2::up) < maxAngleDiff) return Swipe::UP;
    if (engine::Vector2::Angle(n, engine::Vector2::down) < maxAngleDiff) return Swipe::DOWN;
    return Swipe::NONE;
}

void SwipeDetector::Update() {
    // The press is handled before the release, so when both fall in one frame the drag is measured
    // from the new press and not from an older one.
    if (engine::Input::GetMouseButtonDown(0)) {
        m_startPos = engine::Input::mousePosition();
        m_mouseDownTime = static_cast<float>(engine::Time::time());
    }
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Vector2 delta = engine::Vector2(engine::Input::mousePosition()) - m_startPos;
    const float elapsed = static_cast<float>(engine::Time::time()) - m_mouseDownTime;
    switch (Classify(delta, elapsed, m_maxAngleDiff, m_minDist, m_minSpeed)) {
        case Swipe::LEFT:
            m_onSwipeLeft.Invoke();
            break;
        case Swipe::RIGHT:
            m_onSwipeRight.Invoke();
            break;
        case Swipe::UP:
            m_onSwipeUp.Invoke();
            break;
        case Swipe::DOWN:
            m_onSwipeDown.Invoke();
            break;
        case Swipe::NONE:
            break;
    }
}
