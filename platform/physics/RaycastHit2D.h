#pragma once
#include "platform/math/Vector2.h"

namespace engine {

class Collider2D;

// The first collider a 2D ray meets; reads false when the ray met nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
    // distance / the ray's length
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
