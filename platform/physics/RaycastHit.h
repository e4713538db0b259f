#pragma once
#include "platform/math/Vector3.h"

namespace engine {

class Collider;

// Where a 3D ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace engine
