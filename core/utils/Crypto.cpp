/*
 * Signs a text with HMAC-SHA256 by reducing key and data to ASCII bytes, hashing them with OpenSSL
 * and encoding the raw digest as Base64.
 */
#include "core/utils/Crypto.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/utils/Base64.h"
#include "core/utils/StringUtils.h"
#include "platform/engine/Error.h"

namespace BNCore {

std::string Crypto::GetHMAC(std::string_view authCreationKey, std::string_view requestData) {
    const std::string key = StringUtils::ToAsciiBytes(authCreationKey);
    const std::string data = StringUtils::ToAsciiBytes(requestData);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length)) {
        throw engine::Error("Crypto::GetHMAC: HMAC-SHA256 failed");
    }
    // The explicit length matters because the digest may contain zero bytes; its 32 bytes become
    // 44 characters.
    return Base64::Encode(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace BNCore
