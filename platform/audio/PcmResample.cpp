/*
 * Changes the speed of PCM by stepping through the input `pitch` frames at a time and blending the
 * two frames around each position, channel by channel.
 */
#include "platform/audio/PcmResample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Error.h"

namespace engine {

std::vector<uint8_t> ResampleS16(const std::vector<uint8_t>& pcm, int channels, double pitch) {
    if (!(pitch > 0.0) || !std::isfinite(pitch)) throw Error("resampling needs a positive pitch");
    if (channels < 1) throw Error("resampling needs at least one channel");
    const size_t frameBytes = static_cast<size_t>(channels) * sizeof(int16_t);
    // Integer division drops a trailing partial frame.
    const size_t inFrames = pcm.size() / frameBytes;
    if (inFrames == 0) return {};
    std::vector<int16_t> in(inFrames * static_cast<size_t>(channels));
    std::memcpy(in.data(), pcm.data(), in.size() * sizeof(int16_t));

    // Counts the steps that stay within the last input frame: 5 frames at pitch 2 give floor(4 /
    // 2) + 1 = 3, read at 0, 2 and 4.
    const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames - 1) / pitch)) + 1;
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    const size_t c = static_cast<size_t>(channels);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        const size_t i0 = std::min(static_cast<size_t>(at), inFrames - 1);
        // At the last frame both indices coincide, so nothing past the end is read.
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const double t = at - static_cast<double>(i0);
        for (size_t ch = 0; ch < c; ++ch) {
            const double a = in[i0 * c + ch];
            const double b = in[i1 * c + ch];
            // Position 1.5 between samples 100 and 200 gives 150; a blend stays between its
            // neighbours, so it fits 16 bits.
            out[frame * c + ch] = static_cast<int16_t>(std::lround(a + (b - a) * t));
        }
    }
    std::vector<uint8_t> bytes(out.size() * sizeof(int16_t));
    std::memcpy(bytes.data(), out.data(), bytes.size());
    return bytes;
}

}  // namespace engine
