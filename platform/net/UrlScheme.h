#pragma once
#include <string_view>

namespace engine {

// True for an absolute http:// or https:// URL (scheme in any case) with something after the
// scheme and no spaces or control characters.
bool IsWebUrl(std::string_view url);

}  // namespace engine
