#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels stored bottom row first as an RGB PNG (alpha dropped, so that two pictures of
// the same scene compare equal whatever the blending left in alpha). False with `error` set.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgbaBottomFirst, int width,
              int height, std::string& error);

}  // namespace engine
