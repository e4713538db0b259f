#pragma once
#include <string>
#include <string_view>

namespace BNCore {

class Encryption {
public:
    // MD5 of the ASCII bytes of the text (characters outside ASCII become "?"), as 32 upper-case
    // hexadecimal digits: "abc" gives "900150983CD24FB0D6963F7D28E17F72".
    static std::string CalculateMD5Hash(std::string_view input);
};

}  // namespace BNCore
