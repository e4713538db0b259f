#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// The style a whole label is drawn in (rich-text tags add to it).
enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
std::span<const EnumName<FontStyle>> EnumNames(FontStyle);

}  // namespace engine
