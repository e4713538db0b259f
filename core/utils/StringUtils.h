#pragma once
#include <string>
#include <string_view>

namespace BNCore {

class StringUtils {
public:
    // "myValueName" -> "MY_VALUE_NAME", "ABCValue" -> "ABCVALUE", "my Value" -> "MY_VALUE": an "_"
    // before each capital that follows a lower-case letter, then upper case, blanks removed.
    // Letters are the ASCII ones; other characters pass through unchanged.
    static std::string ConvertToConstCase(std::string_view input);

    // The text as an ASCII encoder gives it: every character outside ASCII becomes "?" (one per
    // UTF-16 code unit, so a character beyond the basic plane gives "??", and one per malformed
    // byte).
    static std::string ToAsciiBytes(std::string_view utf8);
};

}  // namespace BNCore
