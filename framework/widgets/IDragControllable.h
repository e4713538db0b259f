#pragma once
#include "platform/math/Vector2.h"

namespace BNGameplay {

// Receives a drag control's movement since the previous frame, between its start and stop.
class IDragControllable {
public:
    virtual ~IDragControllable() = default;
    virtual void ControlChanged(engine::Vector2 offset) = 0;
    virtual void ControlStop() = 0;
    virtual void ControlStart() = 0;
};

}  // namespace BNGameplay
