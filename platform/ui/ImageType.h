#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// How an image fills its rectangle: stretched, nine-sliced by the sprite's border (stretched when
// the sprite has none), tiled (drawn stretched here), or partly filled.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
std::span<const EnumName<ImageType>> EnumNames(ImageType);

// The shape a filled image grows in. Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
std::span<const EnumName<FillMethod>> EnumNames(FillMethod);

}  // namespace engine
