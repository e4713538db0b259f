/*
 * Checks colour conversions to and from HTML text, HSV and 8-bit channels, along with blending and
 * multiplication. Many comparisons are exact, so the expected values are built by the same
 * division by 255 that turns a byte into a channel. Only the HSV hue and round trip allow a
 * tolerance.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/ColorUtility.h"

using engine::Color;
using engine::Color32;
using engine::ColorUtility;

namespace engine {
// Must sit in the colour's own namespace, because the test library finds it by argument-dependent
// lookup when it prints a failed comparison.
void PrintTo(const Color& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace engine

TEST(ColorUtility, ParsesHtmlForms) {
    struct Case {
        const char* text;
        Color expected;
    };
    // Short forms repeat each digit, so the 8 in "#f008" means 0x88, or 136 / 255. Without alpha
    // digits the colour is opaque, and names match in any letter case.
    const Case cases[] = {
        {"#F00", {1, 0, 0, 1}},
        {"#f008", {1, 0, 0, 0x88 / 255.0f}},
        {"#00FF00", {0, 1, 0, 1}},
        {"#0000ff80", {0, 0, 1, 0x80 / 255.0f}},
        {"#1A2B3C4D", {0x1A / 255.0f, 0x2B / 255.0f, 0x3C / 255.0f, 0x4D / 255.0f}},
        {"red", {1, 0, 0, 1}},
        {"RED", {1, 0, 0, 1}},
        {"DarkBlue", {0, 0, 0xA0 / 255.0f, 1}},
        {"lightblue", {0xAD / 255.0f, 0xD8 / 255.0f, 0xE6 / 255.0f, 1}},
        {"grey", {0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1}},
        {"orange", {1, 0xA5 / 255.0f, 0, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"aqua", {0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        Color parsed;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
}

TEST(ColorUtility, RejectsBadTextAndKeepsTheColour) {
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000",
                             "reddish", " red", "red ", "#FF0000 ", "##F00", "#-12"}) {
        // The starting colour has distinctive channels, so a parser that writes part of its result
        // before failing is caught.
        Color color(0.25f, 0.5f, 0.75f, 1);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color(0.25f, 0.5f, 0.75f, 1)) << text;
    }
}

TEST(ColorUtility, WritesUppercaseHexOfRoundedClampedBytes) {
    // 0.5 * 255 is 127.5 and rounds up to 128, hex 80; 0.25 * 255 is 63.75 and gives 64, hex 40.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0.25f)), "FF800040");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0, 0.25f)), "FF8000");
    // Clamping comes before conversion: 2 becomes FF and -1 becomes 00 instead of wrapping.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(2, -1, 0.5f, 1)), "FF0080FF");
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#1a2b3c4d", parsed));
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(parsed), "1A2B3C4D");
}

TEST(Color, HsvKnownValuesAndRoundTrip) {
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color(0, 1, 0), h, s, v);
    // Hue is a fraction of a full turn, so green at 120 degrees is 1/3.
    EXPECT_NEAR(h, 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
    Color::RGBToHSV(Color(0.5f, 0.5f, 0.5f), h, s, v);
    // Grey has no hue of its own; 0 is the agreed result.
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.5f);
    EXPECT_EQ(Color::HSVToRGB(1.0f / 6.0f, 1, 1), Color(1, 1, 0, 1));
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red);
    // Value 2 at half saturation gives (1, 2, 2), and the false argument makes the channels clamp
    // to 1.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0.5f, 2.0f, false), Color(1, 1, 1, 1));

    for (const Color c : {Color(0.9f, 0.2f, 0.4f), Color(0.1f, 0.7f, 0.3f), Color(0.3f, 0.3f, 0.8f),
                          Color(1, 0.92f, 0.016f), Color(0.2f, 0.1f, 0.15f), Color(0, 0, 0)}) {
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        // Hue stays below 1 because a full turn is the same red as 0.
        EXPECT_LT(h, 1.0f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
}

TEST(Color, BlendsAndBytes) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Scaling by a number includes alpha, unlike the blend of two opaque colours above.
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.1f, 0.5f));
    const Color32 bytes = Color(1, 0.5f, -3, 0.2f);
    // Conversion to bytes rounds and clamps too: 127.5 gives 128, -3 gives 0, and 0.2 * 255 gives
    // 51.
    EXPECT_EQ(bytes, Color32(255, 128, 0, 51));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
}
