#pragma once
#include "platform/math/Vector2.h"

namespace engine {

// A collider's shape in its object's local space, before the world scale applies.
struct Shape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};  // box
    float radius = 0.5f;       // circle
};

}  // namespace engine
