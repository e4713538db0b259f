#pragma once
#include "platform/math/Vector2.h"

namespace BNGameplay {

// Receives the on-screen joystick's direction, between its start and stop.
class IJoyControllable {
public:
    virtual ~IJoyControllable() = default;
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

}  // namespace BNGameplay
