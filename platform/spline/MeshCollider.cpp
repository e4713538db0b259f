/*
 * Exposes the collider's one stored setting, the convex flag, to reflection.
 */
#include "platform/spline/MeshCollider.h"

#include "platform/engine/TypeInfo.h"

namespace engine {

void MeshCollider::Reflect(TypeInfo<MeshCollider>& t) {
    t.Field("m_convex", &MeshCollider::m_convex);
}

}  // namespace engine
