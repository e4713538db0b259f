#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// A UI rectangle that turns presses on it into one press event shared by every touch area. With
// multi-touch every pointer is accepted; without it only one pointer at a time, while no touch area
// holds a press. The shared pressed flag is one per world.
class TouchArea : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    enum class PressType { DOWN = 0, UP = 1 };

    static void Reflect(engine::TypeInfo<TouchArea>& t);

    // Raised on every accepted press and release.
    inline static engine::Event<PressType> Input;
    // Whether a press is down on any touch area of the current world.
    static bool IsInputDown();

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    bool m_supportMultiTouch = true;
    int m_lastTouchID = 0;

protected:
    void OnDisable() override;

private:
    static void SetPressed(bool pressed);
    static void Raise(PressType type);
};

}  // namespace BNGameplay
