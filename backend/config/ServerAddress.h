#pragma once
#include <string>
#include <string_view>

namespace BNServer {

// Checks and forms of the addresses the backend client is given.
struct ServerAddress {
    // http:// or https://, a host, no blank or control character.
    static bool IsUrl(std::string_view text);
    // A URL without query or fragment, so that endpoints can be appended.
    static bool IsBaseAddress(std::string_view text);
    // The text with a final "/" added when it lacks one.
    static std::string WithFinalSlash(std::string_view text);
};

}  // namespace BNServer
