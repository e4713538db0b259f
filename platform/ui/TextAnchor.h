#pragma once
#include <span>

#include "platform/engine/EnumNames.h"
#include "platform/math/Vector2.h"

namespace engine {

// Where content sits in its rectangle (text in its label, children in a layout group).
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};
std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor);

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
Vector2 AnchorFraction(TextAnchor anchor);

}  // namespace engine
