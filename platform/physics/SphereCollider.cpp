/*
 * Describes a sphere collider as a world-space shape, from a pose given by the caller and the
 * scale of its own transform.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"

namespace engine {

void SphereCollider::Reflect(TypeInfo<SphereCollider>& t) {
    t.Inherit<Collider>()
        .Field("m_center", &SphereCollider::m_center)
        .Field("m_radius", &SphereCollider::m_radius);
}

void SphereCollider::SetRadius(float radius) {
    if (!(radius >= 0.0f) || !std::isfinite(radius))
        throw Error("a sphere collider's radius must be finite and not negative");
    m_radius = radius;
}

bool SphereCollider::Describe(Vector3 position, Quaternion rotation, Shape3D& out) const {
    const Vector3 scale = GetTransform()->GetLossyScale();
    out.kind = Shape3D::Kind::Sphere;
    out.rotation = rotation;
    out.center = position + rotation * Vector3::Scale(m_center, scale);
    // A sphere stays a sphere under uneven scale: radius 0.5 with scale (2, 1, -3) gives 1.5. The
    // absolute values keep mirrored scales from making the radius negative.
    out.radius = std::fabs(m_radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return true;
}

}  // namespace engine
