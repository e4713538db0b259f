#pragma once
#include "platform/math/Vector2.h"

namespace engine {

// A quad of a UI element in its own frame: corners bottom left, top left, top right, bottom right
// (a triangle repeats its last corner) and their texture coordinates.
struct LocalQuad {
    Vector2 positions[4];
    Vector2 uvs[4];
};

}  // namespace engine
