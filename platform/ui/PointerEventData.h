#pragma once
#include "platform/math/Vector2.h"

namespace engine {

class GameObject;

// One pointer event as the UI hands it to a handler: which pointer, where it is now and where it
// went down, in screen pixels from the bottom left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    // The raycast target under the pointer for this event (null over nothing).
    GameObject* pointerCurrentRaycast = nullptr;
    // The object that received the press.
    GameObject* pointerPress = nullptr;
};

}  // namespace engine
