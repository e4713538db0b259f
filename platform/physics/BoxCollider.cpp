/*
 * Turns a box's local center and size into the world-space shape that 3D queries test.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"

namespace engine {

void BoxCollider::Reflect(TypeInfo<BoxCollider>& t) {
    t.Inherit<Collider>().Field("m_center", &BoxCollider::m_center).Field("m_size", &BoxCollider::m_size);
}

// All three axes are checked before the assignment, so a throw keeps the old size; zero is
// allowed.
void BoxCollider::SetSize(Vector3 size) {
    for (int i = 0; i < 3; ++i) {
        if (!(size[i] >= 0.0f) || !std::isfinite(size[i]))
            throw Error("a box collider's size must be finite and not negative");
    }
    m_size = size;
}

bool BoxCollider::Describe(Vector3 position, Quaternion rotation, Shape3D& out) const {
    const Vector3 scale = GetTransform()->GetLossyScale();
    out.kind = Shape3D::Kind::Box;
    out.rotation = rotation;
    // The center is scaled in local space before it is rotated. Extents drop the scale's sign:
    // size 2 at scale -3 gives a half extent of 3.
    out.center = position + rotation * Vector3::Scale(m_center, scale);
    out.halfExtents = {std::fabs(m_size.x * scale.x) * 0.5f, std::fabs(m_size.y * scale.y) * 0.5f,
                       std::fabs(m_size.z * scale.z) * 0.5f};
    return true;
}

}  // namespace engine
