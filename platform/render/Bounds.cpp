/*
 * Grows a box to take in a point, and refits an axis-aligned box around its transformed self.
 */
#include "platform/render/Bounds.h"

#include <cmath>

namespace engine {

// Goes through the corners: on one axis, a box from 0 to 2 given 5 becomes centre 2.5, half size
// 2.5.
void Bounds::Encapsulate(Vector3 point) {
    const Vector3 low = Vector3::Min(GetMin(), point);
    const Vector3 high = Vector3::Max(GetMax(), point);
    center = (low + high) * 0.5f;
    extents = (high - low) * 0.5f;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds out;
    out.center = matrix.MultiplyPoint3x4(center);
    // Stored by columns, so elements 0, 4 and 8 form the first row.
    const float* m = matrix.m;
    // Each world half-size is the sum of the absolute contributions of the local half-sizes.
    out.extents.x = std::fabs(m[0]) * extents.x + std::fabs(m[4]) * extents.y + std::fabs(m[8]) * extents.z;
    out.extents.y = std::fabs(m[1]) * extents.x + std::fabs(m[5]) * extents.y + std::fabs(m[9]) * extents.z;
    out.extents.z = std::fabs(m[2]) * extents.x + std::fabs(m[6]) * extents.y + std::fabs(m[10]) * extents.z;
    return out;
}

}  // namespace engine
