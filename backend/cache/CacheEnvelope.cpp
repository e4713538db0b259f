/*
 * Packs a body into a cache file and back, with a 4-byte length in front of a gzip stream; Unwrap
 * checks that length before decompressing.
 */
#include "backend/cache/CacheEnvelope.h"

#include <cstdint>
#include <limits>

#include "backend/cache/GzipBytes.h"

namespace BNServer {

std::optional<std::string> CacheEnvelope::Wrap(std::string_view body) {
    if (body.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    std::optional<std::string> stream = GzipBytes::Compress(body);
    if (!stream) return std::nullopt;
    const auto length = static_cast<uint32_t>(body.size());
    std::string file;
    file.reserve(4 + stream->size());
    // Lowest byte first, whatever the host's byte order: a body of 300 bytes (0x12C) starts the
    // file with 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) file.push_back(static_cast<char>((length >> shift) & 0xFF));
    file += *stream;
    return file;
}

std::optional<std::string> CacheEnvelope::Unwrap(std::string_view file, long long maxBodyBytes,
                                                 std::string& whyNot) {
    if (file.size() < 4) {
        whyNot = "shorter than its length field";
        return std::nullopt;
    }
    uint32_t raw = 0;
    // The unsigned char step keeps bytes of 0x80 and above from sign-extending over the other
    // bits.
    for (int i = 0; i < 4; ++i) raw |= static_cast<uint32_t>(static_cast<unsigned char>(file[i])) << (8 * i);
    const auto length = static_cast<int32_t>(raw);
    // A field with its top bit set shows up here as a negative length.
    if (length < 0 || static_cast<long long>(length) > maxBodyBytes) {
        whyNot = "length field out of range: " + std::to_string(length);
        return std::nullopt;
    }
    std::optional<std::string> body = GzipBytes::Decompress(file.substr(4), static_cast<std::size_t>(length));
    if (!body) {
        whyNot = "broken or truncated gzip stream";
        return std::nullopt;
    }
    return body;
}

}  // namespace BNServer
