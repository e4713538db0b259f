/*
 * Computes an MD5 digest of a text's ASCII bytes through OpenSSL and writes it out as upper-case
 * hexadecimal.
 */
#include "core/utils/Encryption.h"

#include <openssl/evp.h>

#include "core/utils/StringUtils.h"
#include "platform/engine/Error.h"

namespace BNCore {

std::string Encryption::CalculateMD5Hash(std::string_view input) {
    const std::string bytes = StringUtils::ToAsciiBytes(input);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        throw engine::Error("Encryption::CalculateMD5Hash: MD5 failed");
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, then the low four: the byte 0xD2 becomes "D2", so 16 bytes give 32
        // digits.
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace BNCore
