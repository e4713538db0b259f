#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace BNCore {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Blanks (space, tab, CR, LF) are skipped; nullopt for any other character outside the
    // alphabet, a length that is not a multiple of four or misplaced padding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace BNCore
