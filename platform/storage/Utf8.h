#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct Utf8 {
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no stray bytes.
    static bool IsValid(std::string_view text);
    // The length (2 to 4) of the well-formed sequence at text[i] (a lead byte >= 0x80) and its code
    // point; 0 when it is malformed, overlong, a surrogate or above U+10FFFF.
    static std::size_t DecodeSequence(std::string_view text, std::size_t i, uint32_t& codePoint);
};

}  // namespace engine
