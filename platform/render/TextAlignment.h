#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// Where a block of text sits against its anchor point or rectangle (shared by world text and the
// UI's text).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
std::span<const EnumName<TextAlignment>> EnumNames(TextAlignment);

// 0 left, 0.5 centre, 1 right; 0 bottom, 0.5 middle, 1 top.
float HorizontalFraction(TextAlignment alignment);
float VerticalFraction(TextAlignment alignment);

}  // namespace engine
