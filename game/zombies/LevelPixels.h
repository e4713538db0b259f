#pragma once
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

// A level texture's pixels laid over an arena: the texture spans the arena's rectangle, centred on
// it, and its red, green and blue channels weight zombie types 0, 1 and 2.
class LevelPixels {
public:
    LevelPixels() = default;
    // `pixels` bottom row first, left to right, `width` × `height` of them.
    LevelPixels(std::vector<engine::Color> pixels, int width, int height, engine::Vector2 arenaSize);

    bool IsEmpty() const { return m_pixels.empty(); }

    // The pixel under a local arena point (x, y); a point on the far edge reads the last column
    // or row, and without pixels every point reads black (no zombie).
    engine::Color At(engine::Vector2 local) const;

    // 0 when red beats green and blue, else 1 when green beats blue, else 2.
    static int DominantType(engine::Color color);
    // A type drawn from the colour's weights (scaled down to a sum of 1 when above it), or -1 for
    // none: black places nothing and a sum below 1 leaves gaps in proportion. Alpha is ignored.
    static int RandomType(engine::Color color);

private:
    static int Index(float coordinate, float extent, int size);

    std::vector<engine::Color> m_pixels;
    int m_width = 0;
    int m_height = 0;
    engine::Vector2 m_arenaSize;
};
