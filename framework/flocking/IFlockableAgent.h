#pragma once
#include "platform/math/Vector3.h"

namespace BNGameplay {

// The body a flock agent steers.
class IFlockableAgent {
public:
    virtual ~IFlockableAgent() = default;
    virtual void SetVelocity(engine::Vector3 velocity) = 0;
    virtual engine::Vector3 GetCurrentVelocity() const = 0;
};

}  // namespace BNGameplay
