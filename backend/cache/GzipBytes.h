#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace BNServer {

// gzip (RFC 1952) of a byte string and back, for the cache file.
struct GzipBytes {
    // nullopt when zlib fails.
    static std::optional<std::string> Compress(std::string_view bytes);
    // The stream's content, at most maxBytes of it: decompression stops there, so a hostile
    // stream cannot make more. nullopt when the stream is broken or truncated before maxBytes
    // (a complete stream that holds fewer bytes is returned whole).
    static std::optional<std::string> Decompress(std::string_view stream, std::size_t maxBytes);
};

}  // namespace BNServer
