/*
 * Turns text into Base64-wrapped gzip data and back with zlib. Compression makes one deflate call
 * into a buffer sized up front, while decompression inflates chunk by chunk because the output
 * size isn't known beforehand. Both directions keep no state between calls, end an opened zlib
 * stream before returning and report failure as nullopt.
 */
#include "core/json/Compression.h"

#include <zlib.h>

#include <limits>

#include "core/utils/Base64.h"
#include "platform/storage/Utf8.h"

namespace BNCore {

namespace {
constexpr int GZIP_WINDOW = 15 + 16;  // 15-bit window, gzip wrapper
constexpr std::size_t CHUNK = 64 * 1024;
}  // namespace

std::optional<std::string> Compression::CompressStringGZip(std::string_view inputString) {
    // zlib counts input in a uInt, so a longer text would be cut short by the cast below.
    if (inputString.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    // deflateBound is enough room for the whole stream in one Z_FINISH call.
    std::string gz(deflateBound(&stream, static_cast<uLong>(inputString.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(inputString.data()));
    stream.avail_in = static_cast<uInt>(inputString.size());
    stream.next_out = reinterpret_cast<Bytef*>(gz.data());
    stream.avail_out = static_cast<uInt>(gz.size());
    const int status = deflate(&stream, Z_FINISH);
    const std::size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    gz.resize(produced);
    return Base64::Encode(gz);
}

std::optional<std::string> Compression::DecompressStringGZip(std::string_view compressedString,
                                                             std::size_t maxBytes) {
    const std::optional<std::string> gz = Base64::Decode(compressedString);
    if (!gz || gz->empty()) return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW) != Z_OK) return std::nullopt;
    if (gz->size() > std::numeric_limits<uInt>::max()) {
        inflateEnd(&stream);
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz->data()));
    stream.avail_in = static_cast<uInt>(gz->size());
    std::string text;
    char buffer[CHUNK];
    bool ok = false;
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        text.append(buffer, sizeof buffer - stream.avail_out);
        // Checked after each append, so the text can pass maxBytes by at most one 64 KiB chunk
        // before it is refused.
        if (text.size() > maxBytes) break;
        if (status == Z_STREAM_END) {
            // Success needs the input to end exactly with a member; leftover bytes must start
            // another one, so trailing junk fails.
            if (stream.avail_in == 0) {
                ok = true;
                break;
            }
            // Another gzip member follows.
            if (inflateReset(&stream) != Z_OK) break;
            continue;
        }
        // Input used up with room left in the buffer means the stream stopped before its end. With
        // a full buffer more output may be pending, so the loop goes round again.
        if (stream.avail_in == 0 && stream.avail_out != 0) break;  // truncated
    }
    inflateEnd(&stream);
    if (!ok || !engine::Utf8::IsValid(text)) return std::nullopt;
    return text;
}

}  // namespace BNCore
