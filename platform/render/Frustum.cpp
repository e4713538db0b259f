/*
 * Extracts the clip planes from a view-projection matrix and tests spheres and boxes against them.
 */
#include "platform/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum Frustum::FromViewProjection(const Matrix4x4& m) {
    Frustum f;
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // Clip space demands -w <= x <= w, and the same for y and z; r3 + r0 is the x >= -w side.
    const Vector4 planes[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        const float length =
            std::sqrt(planes[i].x * planes[i].x + planes[i].y * planes[i].y + planes[i].z * planes[i].z);
        // Unit normals make plane results true distances, which the sphere test compares with its
        // radius.
        f.m_planes[i] = length > 0.0f ? planes[i] / length : planes[i];
    }
    return f;
}

bool Frustum::IntersectsSphere(Vector3 c, float radius) const {
    for (const Vector4& p : m_planes) {
        if (p.x * c.x + p.y * c.y + p.z * c.z + p.w < -radius) return false;
    }
    return true;
}

// Rejects a box wholly behind one plane; one outside near a corner may still pass.
bool Frustum::IntersectsBounds(const Bounds& b) const {
    for (const Vector4& p : m_planes) {
        const float reach =
            std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
        if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w < -reach) return false;
    }
    return true;
}

}  // namespace engine
