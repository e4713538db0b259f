#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"
#include "platform/math/Vector2.h"

namespace engine {
template <class T>
class TypeInfo;
}

// Turns a quick press-drag-release of the pointer into a swipe left, right, up or down (left and
// right are tested first). Too slow or too short a drag is no swipe.
class SwipeDetector : public engine::Behaviour {
public:
    enum class Swipe { NONE, LEFT, RIGHT, UP, DOWN };

    static void Reflect(engine::TypeInfo<SwipeDetector>& t);

    // The swipe a drag of `delta` pixels over `seconds` makes with these limits.
    static Swipe Classify(engine::Vector2 delta, float seconds, float maxAngleDiff, float minDist,
                          float minSpeed);

    engine::EventBinding& OnSwipeUp() { return m_onSwipeUp; }
    engine::EventBinding& OnSwipeDown() { return m_onSwipeDown; }
    engine::EventBinding& OnSwipeLeft() { return m_onSwipeLeft; }
    engine::EventBinding& OnSwipeRight() { return m_onSwipeRight; }

protected:
    void Update() override;

private:
    float m_maxAngleDiff = 45.0f;
    float m_minDist = 60.0f;
    float m_minSpeed = 1500.0f;
    engine::EventBinding m_onSwipeUp;
    engine::EventBinding m_onSwipeDown;
    engine::EventBinding m_onSwipeLeft;
    engine::EventBinding m_onSwipeRight;
    engine::Vector2 m_startPos;
    float m_mouseDownTime = 0.0f;
};
