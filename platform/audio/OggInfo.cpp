/*
 * Checks for the Ogg signature, then has stb_vorbis open the bytes in memory to report channels,
 * rate and length, turning each failure into an Error.
 */
#include "platform/audio/OggInfo.h"

#include <climits>
#include <cstring>
#include <string>

#include "platform/engine/Error.h"

// The decoder itself is compiled into the system's stb library; only its declarations here.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

bool OggInfo::LooksLikeOgg(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

OggInfo OggInfo::Read(const std::vector<uint8_t>& bytes) {
    if (!LooksLikeOgg(bytes)) throw Error("not an Ogg stream");
    // stb_vorbis takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) throw Error("the file is too large");
    int error = 0;
    stb_vorbis* stream =
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!stream)
        throw Error("not a readable Ogg Vorbis stream (decoder error " + std::to_string(error) + ")");
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const unsigned int frames = stb_vorbis_stream_length_in_samples(stream);
    // Everything needed has been copied out by now, so closing before the checks keeps their
    // throws from leaking the decoder.
    stb_vorbis_close(stream);
    if (info.channels < 1 || info.sample_rate < 1) throw Error("the Vorbis headers give no channels or rate");
    // stb_vorbis reports an unknown length as 0, so an empty stream is refused too.
    if (frames == 0) throw Error("the stream's length cannot be read");
    OggInfo result;
    result.channels = info.channels;
    result.frequency = static_cast<int>(info.sample_rate);
    result.frames = frames;
    return result;
}

}  // namespace engine
