/*
 * Turns level texture pixels into zombie types. At maps a local arena point to a pixel through
 * Index, once per axis, and the colour it returns can go to DominantType for a fixed choice or to
 * RandomType for a weighted draw. Both of these are static and need no pixels of their own.
 */
#include "game/zombies/LevelPixels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/math/Random.h"

LevelPixels::LevelPixels(std::vector<engine::Color> pixels, int width, int height, engine::Vector2 arenaSize)
    : m_pixels(std::move(pixels)), m_width(width), m_height(height), m_arenaSize(arenaSize) {
    // A size that does not match the pixel count drops all pixels, so At can index without
    // checking bounds.
    if (width <= 0 || height <= 0 ||
        m_pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        m_pixels.clear();
}

engine::Color LevelPixels::At(engine::Vector2 local) const {
    if (m_pixels.empty()) return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    const int column = Index(local.x, m_arenaSize.x, m_width);
    const int row = Index(local.y, m_arenaSize.y, m_height);
    return m_pixels[static_cast<size_t>(column) + static_cast<size_t>(m_width) * static_cast<size_t>(row)];
}

int LevelPixels::Index(float coordinate, float extent, int size) {
    // The arena's centre is 0, so with extent 10 and size 4, -5 gives pixel 0, 0 gives 2, and 5
    // scales to 4 and is cut to 3.
    const float scaled = (coordinate / extent + 0.5f) * static_cast<float>(size);
    // A point on the far edge (scaled == size) or a degenerate arena still reads a pixel.
    if (!(scaled > 0.0f)) return 0;
    if (scaled >= static_cast<float>(size)) return size - 1;
    return std::min(static_cast<int>(scaled), size - 1);
}

int LevelPixels::DominantType(engine::Color color) {
    if (color.r > color.g && color.r > color.b) return 0;
    return color.g > color.b ? 1 : 2;
}

int LevelPixels::RandomType(engine::Color color) {
    float weights[3] = {color.r, color.g, color.b};
    const float sum = weights[0] + weights[1] + weights[2];
    if (sum > 1.0f)
        for (float& weight : weights) weight /= sum;
    const float u = engine::Random::Value();
    float running = 0.0f;
    // Walks the running sum until it passes u: weights 0.4, 0.4, 0.2 with u = 0.5 give type 1,
    // while 0.2, 0.1, 0 with the same u give -1.
    for (int type = 0; type < 3; ++type) {
        running += weights[type];
        if (running > u) return type;
    }
    return -1;
}
