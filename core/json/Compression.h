#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace BNCore {

// Text to gzip (RFC 1952) in Base64, and back; the save buckets keep their tables this way.
class Compression {
public:
    // Decompressed texts larger than this are refused, so a hostile entry cannot exhaust memory.
    static constexpr std::size_t MAX_DECOMPRESSED_BYTES = 64u << 20;

    // Base64 of the gzip stream of the text's UTF-8 bytes; nullopt if zlib fails.
    static std::optional<std::string> CompressStringGZip(std::string_view inputString);
    // The text back; nullopt for bad Base64, a broken or truncated gzip stream, output beyond
    // maxBytes or bytes that are not UTF-8. Concatenated gzip members are joined, as gunzip does.
    static std::optional<std::string> DecompressStringGZip(std::string_view compressedString,
                                                           std::size_t maxBytes = MAX_DECOMPRESSED_BYTES);
};

}  // namespace BNCore
