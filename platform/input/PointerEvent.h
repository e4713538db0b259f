#pragma once
#include "platform/math/Vector2.h"

namespace engine {

// One change of one pointer, in pixels from the bottom left of the screen with y up.
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind kind = Kind::Move;
    int pointerId = 0;  // the mouse is pointer 0; touches take their own ids
    Vector2 position;
};

}  // namespace engine
