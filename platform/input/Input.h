#pragma once
#include "platform/math/Vector3.h"

namespace engine {

// Pointer input of the current world as game code reads it. Button i is pointer i (the mouse is
// pointer 0, so is the first touch); positions are pixels from the bottom left, y up.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
};

}  // namespace engine
