#pragma once
#include "platform/math/Vector2.h"

namespace BNGameplay {

// Pointer reads in screen fractions rather than pixels.
struct InputExtension {
    // The pointer position divided per axis by the screen size: (0, 0) bottom left, (1, 1) top right.
    static engine::Vector2 unescaledMousePosition();
};

}  // namespace BNGameplay
