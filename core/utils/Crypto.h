#pragma once
#include <string>
#include <string_view>

namespace BNCore {

class Crypto {
public:
    // Base64 of HMAC-SHA256 keyed with the ASCII bytes of authCreationKey over the ASCII bytes of
    // requestData (characters outside ASCII become "?"; the backend's request writer emits pure
    // ASCII, so nothing is lost for the texts it signs).
    static std::string GetHMAC(std::string_view authCreationKey, std::string_view requestData);
};

}  // namespace BNCore
