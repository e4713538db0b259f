/*
 * Implements the checked channel access, clamped blending and HSV conversions of Color. RGBToHSV
 * and HSVToRGB both divide the hue circle into six sectors, so their sector numbering has to stay
 * in step. Alpha plays no part in either conversion: the first ignores it and the second returns
 * 1.
 */
#include "platform/math/Color.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Error.h"
#include "platform/math/Mathf.h"

namespace engine {

void Color::ThrowBadIndex(int index) {
    throw Error("Color index " + std::to_string(index) + " is out of range (0..3)");
}

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            // Declared noreturn, which is why this path needs no return value.
            ThrowBadIndex(index);
    }
}

float Color::operator[](int index) const {
    // Shares the checked switch above; the cast is harmless because the channel is only read.
    return const_cast<Color&>(*this)[index];
}

float Color::MaxColorComponent() const {
    return std::max({r, g, b});
}

Color Color::Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

void Color::RGBToHSV(Color rgb, float& hue, float& saturation, float& value) {
    const float maximum = std::max({rgb.r, rgb.g, rgb.b});
    const float minimum = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = maximum - minimum;
    value = maximum;
    // Black has maximum 0, so the test avoids dividing by zero.
    saturation = maximum > 0.0f ? delta / maximum : 0.0f;
    // Greys have no hue, and delta is the divisor below.
    if (delta <= 0.0f) {
        hue = 0.0f;
        return;
    }
    // Position on the circle in sixths: red sits at 0, green at 2, blue at 4. For (0, 0.5, 1) this
    // is 4 - 0.5 = 3.5, a hue of about 0.583.
    float sixths = 0.0f;
    if (maximum == rgb.r) {
        sixths = (rgb.g - rgb.b) / delta;
    } else if (maximum == rgb.g) {
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue = sixths / 6.0f;
    // Only reds leaning to blue go negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr) {
    Color result{value, value, value, 1.0f};
    if (saturation != 0.0f) {
        // Subtracting the floor wraps the hue, so 1.25 acts as 0.25 and gives h = 1.5: sector 1, f
        // = 0.5.
        const float h = (hue - std::floor(hue)) * 6.0f;
        // A tiny negative hue can round to exactly 1 after wrapping, making h 6; the cap keeps it
        // in the last sector, where f = 1 yields red.
        const int sector = std::min(static_cast<int>(h), 5);
        const float f = h - static_cast<float>(sector);
        const float p = value * (1.0f - saturation);
        const float q = value * (1.0f - saturation * f);
        const float t = value * (1.0f - saturation * (1.0f - f));
        switch (sector) {
            case 0:
                result = {value, t, p, 1.0f};
                break;
            case 1:
                result = {q, value, p, 1.0f};
                break;
            case 2:
                result = {p, value, t, 1.0f};
                break;
            case 3:
                result = {p, q, value, 1.0f};
                break;
            case 4:
                result = {t, p, value, 1.0f};
                break;
            default:
                result = {value, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

}  // namespace engine
