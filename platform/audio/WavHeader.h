#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// What a RIFF/WAVE file's "fmt " and "data" chunks say: enough to know a clip's length without
// decoding it, and to refuse a file the mixer could not play.
struct WavHeader {
    enum class SampleFormat { Pcm, Float };
    SampleFormat format = SampleFormat::Pcm;
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    size_t dataOffset = 0;
    size_t dataSize = 0;     // bytes of sample data actually present in the file
    uint64_t frames = 0;     // sample frames (one sample per channel each)
    bool truncated = false;  // the data chunk claims more bytes than the file holds

    // Throws engine::Error naming what is wrong: not RIFF/WAVE, no fmt or data chunk, or a
    // compressed or unusual sample format (only 8/16/24/32-bit PCM and 32-bit float play).
    static WavHeader Parse(const std::vector<uint8_t>& bytes);
    static bool LooksLikeWav(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
