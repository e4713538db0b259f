#pragma once
#include <string_view>

namespace engine {

struct Utf8 {
    // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no stray bytes.
    static bool IsValid(std::string_view text);
};

}  // namespace engine
