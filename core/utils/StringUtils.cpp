/*
 * Rewrites text byte by byte in two independent conversions that keep no state. One marks word
 * starts before it changes case; the other replaces what ASCII cannot hold. Letters and blanks are
 * tested by explicit values, so the process locale has no effect.
 */
#include "core/utils/StringUtils.h"

#include <cstdint>

#include "platform/storage/Utf8.h"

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
}  // namespace

std::string StringUtils::ConvertToConstCase(std::string_view input) {
    std::string marked;
    marked.reserve(input.size() + 8);
    // Stays set across digits and blanks until a capital uses it: "a1B" gives "A1_B", and "my
    // Value" puts the mark after the blank, which the second pass removes.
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
        const std::size_t length = engine::Utf8::DecodeSequence(utf8, i, cp);
        if (length == 0) {
            out.push_back('?');
            ++i;
            continue;
        }
        // Values from 0x10000 up take a surrogate pair in UTF-16, hence two marks.
        out.append(cp >= 0x10000 ? "??" : "?");
        i += length;
    }
    return out;
}

}  // namespace BNCore
