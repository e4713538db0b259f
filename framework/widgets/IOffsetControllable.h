#pragma once
#include "platform/math/Vector2.h"

namespace BNGameplay {

// Receives an offset control's offset since the press, between its start and stop.
class IOffsetControllable {
public:
    virtual ~IOffsetControllable() = default;
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

}  // namespace BNGameplay
