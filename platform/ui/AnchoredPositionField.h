#pragma once
#include "platform/math/Vector2.h"

namespace engine {

class RectTransform;

// The authored anchored position of a rect transform. Once the element is placed its transform's
// local position is what moves (code and animations write it), so a copy made by Instantiate asks
// the owner for the current value instead of taking the stored one.
struct AnchoredPositionField {
    Vector2 value;
    const RectTransform* owner = nullptr;
};

}  // namespace engine
