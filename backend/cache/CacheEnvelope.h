#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace BNServer {

// The layout of every cache file but the oldest: a 32-bit little-endian signed length N, then a
// gzip stream whose content is the N-byte body.
struct CacheEnvelope {
    // nullopt when compression fails or the body is too long for the length field.
    static std::optional<std::string> Wrap(std::string_view body);
    // The body; nullopt (with the reason) for a file shorter than the length field, a negative
    // length or one above maxBodyBytes, or a broken or truncated stream. Files from earlier
    // versions may pad the body with zero bytes up to N; they are returned as stored.
    static std::optional<std::string> Unwrap(std::string_view file, long long maxBodyBytes,
                                             std::string& whyNot);
};

}  // namespace BNServer
