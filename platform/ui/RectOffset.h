#pragma once

namespace engine {

template <class T>
class TypeInfo;

// Insets from the four edges of a rectangle (a layout group's padding), in canvas units.
struct RectOffset {
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    int m_bottom = 0;

    int Horizontal() const { return m_left + m_right; }
    int Vertical() const { return m_top + m_bottom; }
    static void Reflect(TypeInfo<RectOffset>& t);
};

}  // namespace engine
