#pragma once
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {

// Colours as text, in the HTML form.
struct ColorUtility {
    // Accepts "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in any case; alpha defaults to
    // opaque) and a fixed set of colour names (any case). On success stores the colour and returns
    // true; otherwise returns false and leaves `color` as it was.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // "RRGGBB" and "RRGGBBAA": uppercase hex of the byte-rounded channels, without '#'.
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
