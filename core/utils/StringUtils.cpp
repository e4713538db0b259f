#include "core/utils/StringUtils.h"

#include <cstdint>

namespace BNCore {

namespace {
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Length of the well-formed UTF-8 sequence at text[i] (lead >= 0x80) and its code point; 0 if none.
std::size_t Utf8Length(std::string_view text, std::size_t i, uint32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return length;
}
}  // namespace

std::string StringUtils::ConvertToConstCase(std::string_view input) {
    std::string marked;
    marked.reserve(input.size() + 8);
    bool seenLower = false;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (IsLower(c)) {
            seenLower = true;
        } else if (IsUpper(c) && i > 0 && seenLower) {
            marked.push_back('_');
            seenLower = false;
        }
        marked.push_back(c);
    }
    std::string out;
    out.reserve(marked.size());
    for (const char c : marked) {
        if (IsBlank(c)) continue;
        out.push_back(IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return out;
}

std::string StringUtils::ToAsciiBytes(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out.push_back(utf8[i]);
            ++i;
            continue;
        }
        uint32_t cp = 0;
        const std::size_t length = Utf8Length(utf8, i, cp);
        if (length == 0) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.append(cp >= 0x10000 ? "??" : "?");
        i += length;
    }
    return out;
}

}  // namespace BNCore
