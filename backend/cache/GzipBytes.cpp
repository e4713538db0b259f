#include "backend/cache/GzipBytes.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace BNServer {

namespace {
constexpr int GZIP_WINDOW_BITS = 15 + 16;  // 15-bit window, gzip header and trailer
}

std::optional<std::string> GzipBytes::Compress(std::string_view bytes) {
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    out.resize(written);
    return out;
}

std::optional<std::string> GzipBytes::Decompress(std::string_view input, std::size_t maxBytes) {
    if (input.size() > std::numeric_limits<uInt>::max() || maxBytes > std::numeric_limits<uInt>::max()) {
        return std::nullopt;
    }
    if (maxBytes == 0) return std::string();
    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW_BITS) != Z_OK) return std::nullopt;
    // The buffer grows with what the stream really holds, so a small file that claims a large body
    // costs no more than it inflates to.
    std::string out;
    out.resize(std::min<std::size_t>(maxBytes, std::max<std::size_t>(input.size() * 4, 64u << 10)));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    int result = Z_OK;
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + stream.total_out);
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        do {
            result = inflate(&stream, Z_NO_FLUSH);
        } while (result == Z_OK && stream.avail_out > 0);
        if (result != Z_OK || stream.total_out < out.size() || out.size() == maxBytes) break;
        out.resize(std::min<std::size_t>(maxBytes, out.size() * 2));
    }
    const std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // A complete stream (its checksum verified), or the first maxBytes bytes of a longer one.
    if (result != Z_STREAM_END && produced < maxBytes) return std::nullopt;
    out.resize(produced);
    return out;
}

}  // namespace BNServer
