#pragma once
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

// A 3D collider's shape placed in the world: an oriented box or a sphere.
struct Shape3D {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation = Quaternion::identity;
    Vector3 halfExtents;  // box
    float radius = 0.0f;  // sphere
};

}  // namespace engine
