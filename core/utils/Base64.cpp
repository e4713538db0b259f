/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the size limits,
 * input checks and padding handling those leave to the caller.
 */
#include "core/utils/Base64.h"

#include <openssl/evp.h>

#include <limits>

namespace BNCore {

std::string Base64::Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Four characters for every started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes: 4 bytes need 4 * 2 + 1 = 9.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    // EVP_EncodeBlock takes an int length; feed it in chunks that are a multiple of three bytes.
    constexpr std::size_t CHUNK = 3 * (1u << 20);
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += CHUNK) {
        const std::size_t n = std::min(CHUNK, bytes.size() - at);
        // The returned count leaves out the terminating zero, so the next chunk overwrites it.
        // Whole groups of three in all chunks but the last keep padding out of the middle.
        written += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                            reinterpret_cast<const unsigned char*>(bytes.data() + at), static_cast<int>(n)));
    }
    out.resize(written);
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                              c == '+' || c == '/' || c == '=';
        if (!alphabet) return std::nullopt;
        clean.push_back(c);
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    if (clean.empty()) return std::string();
    std::size_t padding = 0;
    if (clean.back() == '=') ++padding;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    // Rejects endings such as "AB=C", where the only "=" is not the last character.
    if (padding == 1 && clean[clean.size() - 2] == '=') return std::nullopt;
    // Rejects an "=" before the final padding, as in "A=B=" or "====".
    if (clean.find('=') < clean.size() - padding) return std::nullopt;
    if (clean.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    std::string out(clean.size() / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as decoded zero bytes: "TQ==" returns 3, and taking off 2
    // leaves the single byte "M".
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace BNCore
