#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/render/Bounds.h"

namespace engine {

// The six planes of a view-projection's visible volume (OpenGL clip space), normals inwards.
class Frustum {
public:
    static Frustum FromViewProjection(const Matrix4x4& viewProjection);
    bool IntersectsSphere(Vector3 center, float radius) const;
    bool IntersectsBounds(const Bounds& bounds) const;
    const Vector4* Planes() const { return m_planes; }

private:
    Vector4 m_planes[6];
};

}  // namespace engine
