#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// The stream facts of an Ogg Vorbis file, read from its headers and last page without decoding
// the audio.
struct OggInfo {
    int channels = 0;
    int frequency = 0;
    uint64_t frames = 0;

    // Throws engine::Error when the bytes are not a readable Ogg Vorbis stream.
    static OggInfo Read(const std::vector<uint8_t>& bytes);
    static bool LooksLikeOgg(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
