/*
 * Converts float colours to bytes and blends byte colours, rounding to the nearest step.
 */
#include "platform/math/Color32.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // NaN reads as 0 rather than reaching an undefined conversion.
    if (!(channel > 0.0f)) return 0;
    // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // The subtraction is done in int, so falling channels work: 200 to 100 at 0.5 gives 150.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
    t = Mathf::Clamp01(t);
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

}  // namespace engine
