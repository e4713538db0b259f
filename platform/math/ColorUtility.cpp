/*
 * Converts between colours and HTML-style text. Parsing takes either hex digits after a '#' or a
 * name from a fixed table, and both routes meet in an optional Color32 that stays empty on
 * failure. Formatting goes through Color32 as well, so the text carries 8 bits per channel.
 */
#include "platform/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/math/Color32.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Values are packed as 0xRRGGBB. Here "green" is the half-bright 0x008000 and "lime" the full one,
// so parsing "green" does not give Color::green. The array size must match the number of entries,
// since spare slots would hold empty names that match empty text.
constexpr std::array<NamedColor, 22> NAMED_COLORS{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"black", 0x000000},     {"orange", 0xFFA500},  {"brown", 0xA52A2A},  {"maroon", 0x800000},
    {"green", 0x008000},     {"olive", 0x808000},   {"navy", 0x000080},   {"teal", 0x008080},
    {"aqua", 0x00FFFF},      {"magenta", 0xFF00FF},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Handles ASCII letters only, which keeps matching independent of the locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::optional<Color32> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    // Accepted forms are RGB, RGBA, RRGGBB and RRGGBBAA. The even long lengths also keep the pair
    // reads below in bounds.
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    // Alpha starts opaque and is overwritten only when the text has a fourth channel.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    const bool shortForm = count <= 4;
    const std::size_t channelCount = shortForm ? count : count / 2;
    for (std::size_t i = 0; i < channelCount; ++i) {
        if (shortForm) {
            const int digit = HexDigit(digits[i]);
            if (digit < 0) return std::nullopt;
            // Multiplying by 17 repeats the digit: 8 becomes 136, or 0x88. So "F80" parses as
            // (255, 136, 0) with alpha 255.
            channels[i] = static_cast<std::uint8_t>(digit * 17);  // "F" is 0xFF
        } else {
            const int high = HexDigit(digits[2 * i]);
            const int low = HexDigit(digits[2 * i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i] = static_cast<std::uint8_t>(high * 16 + low);
        }
    }
    return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::string HexBytes(std::initializer_list<std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // High digit first, matching ParseHex; 165 is written as "A5".
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 0xF];
    }
    return text;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    std::optional<Color32> parsed;
    if (!text.empty() && text.front() == '#') {
        parsed = ParseHex(text.substr(1));
    } else {
        for (const NamedColor& named : NAMED_COLORS) {
            if (EqualsIgnoringCase(text, named.name)) {
                // Each cast keeps the low 8 bits. For orange, 0xFFA500 shifted by 8 is 0xFFA5,
                // which leaves 0xA5 as green.
                parsed = Color32(static_cast<std::uint8_t>(named.rgb >> 16),
                                 static_cast<std::uint8_t>(named.rgb >> 8),
                                 static_cast<std::uint8_t>(named.rgb), 255);
                break;
            }
        }
    }
    // The caller's colour is left untouched on failure, so a default set beforehand survives.
    if (!parsed) return false;
    color = *parsed;
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    // The conversion clamps each channel, so values above 1 come out as FF. The result has no
    // leading '#', which the caller must add before TryParseHtmlString can read it back.
    const Color32 c = color;
    return HexBytes({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c = color;
    return HexBytes({c.r, c.g, c.b, c.a});
}

}  // namespace engine
