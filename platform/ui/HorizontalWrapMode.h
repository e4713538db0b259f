#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// What a label does with a line wider than its rectangle: break it between words, or let it run on.
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
std::span<const EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode);

}  // namespace engine
