/*
 * Tests addresses by their text alone, without any network lookup, and gives base addresses one
 * common form.
 */
#include "backend/config/ServerAddress.h"

namespace BNServer {

bool ServerAddress::IsUrl(std::string_view text) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (!text.starts_with(scheme)) continue;
        const std::string_view rest = text.substr(scheme.size());
        if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
        for (char c : text) {
            // Without the cast, bytes above 0x7f would be negative where char is signed and count
            // as control characters.
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        }
        return true;
    }
    return false;
}

bool ServerAddress::IsBaseAddress(std::string_view text) {
    return IsUrl(text) && text.find_first_of("?#") == std::string_view::npos;
}

std::string ServerAddress::WithFinalSlash(std::string_view text) {
    std::string out(text);
    if (out.empty() || out.back() != '/') out.push_back('/');
    return out;
}

}  // namespace BNServer
