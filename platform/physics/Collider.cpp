/*
 * Enters a 3D collider into its world's query service while enabled, and describes its shape from
 * the object's current pose.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld3D.h"

namespace engine {

void Collider::Reflect(TypeInfo<Collider>& t) {
    t.Field("m_isTrigger", &Collider::m_isTrigger);
}

// Default for colliders the queries skip: out is left untouched, so callers must check the result.
bool Collider::Describe(Vector3, Quaternion, Shape3D&) const {
    return false;
}

bool Collider::DescribeInPlace(Shape3D& out) const {
    const Transform* transform = GetTransform();
    return Describe(transform->GetPosition(), transform->GetRotation(), out);
}

void Collider::OnEnable() {
    GetWorld()->Service<PhysicsWorld3D>().Add(*this);
}

void Collider::OnDisable() {
    if (m_physics) m_physics->Remove(*this);
}

}  // namespace engine
