#pragma once
#include <string>
#include <string_view>

namespace engine {

// Escapes text for a query key or value: A-Z a-z 0-9 - _ . stay, a space becomes "+", and every
// other byte of the UTF-8 text becomes %XX in upper-case hexadecimal (so "+" becomes %2B).
std::string UrlEscape(std::string_view text);

}  // namespace engine
