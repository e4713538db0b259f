#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace engine {

// An axis-aligned box: centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 GetSize() const { return extents * 2.0f; }
    constexpr Vector3 GetMin() const { return center - extents; }
    constexpr Vector3 GetMax() const { return center + extents; }
    void Encapsulate(Vector3 point);
    // The box around this one after `matrix` (an affine transform).
    Bounds Transformed(const Matrix4x4& matrix) const;
};

}  // namespace engine
