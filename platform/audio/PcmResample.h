#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Interleaved signed 16-bit samples played `pitch` times as fast: linear interpolation between
// neighbouring frames, so the result holds about frames / pitch frames. Pitch must be > 0.
std::vector<uint8_t> ResampleS16(const std::vector<uint8_t>& pcm, int channels, double pitch);

}  // namespace engine
