/*
 * Makes a top-down RGB copy of the bottom-up RGBA pixels and hands it to stb_image_write, leaving
 * the caller's buffer untouched. `error` is written on failure and otherwise keeps its old text.
 */
#include "platform/render/PngWriter.h"

#include <stb/stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string& error) {
    // The copy loop indexes without checks and relies on this exact size: a 2 x 2 picture needs 16
    // bytes. The size_t casts keep the products from overflowing int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        error = "no picture to write";
        return false;
    }
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width) * static_cast<size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        // PNG rows run from the top.
        const std::uint8_t* source =
            &rgba[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4];
        std::uint8_t* target = &rgb[static_cast<size_t>(y) * static_cast<size_t>(width) * 3];
        for (int x = 0; x < width; ++x) {
            target[x * 3 + 0] = source[x * 4 + 0];
            target[x * 3 + 1] = source[x * 4 + 1];
            target[x * 3 + 2] = source[x * 4 + 2];
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = "cannot write '" + path + "'";
        return false;
    }
    return true;
}

}  // namespace engine
