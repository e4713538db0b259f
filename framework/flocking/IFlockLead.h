#pragma once
#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

namespace BNGameplay {

// The body a flock follows.
class IFlockLead {
public:
    virtual ~IFlockLead() = default;
    virtual engine::Vector3 GetVelocity() const = 0;
    virtual engine::Transform* GetTransform() const = 0;
};

}  // namespace BNGameplay
