#pragma once
#include <cstdint>

#include "platform/math/Color.h"

namespace engine {

// An RGBA colour with one byte per channel. Converts to and from Color: channels are clamped to
// [0, 1] and rounded to the nearest of the 256 steps.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(Color c);
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Channel-wise blend, t clamped to [0, 1].
    static Color32 Lerp(Color32 a, Color32 b, float t);
};

constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

}  // namespace engine
