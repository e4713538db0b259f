/*
 * Checks and normalizes the input of 3D queries, turns colliders into plain shapes and hands those
 * to Geometry3D. Raycast walks every collider of the current world's PhysicsWorld3D and keeps the
 * nearest hit, while ComputePenetration looks only at the two colliders and poses it is given.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry3D.h"
#include "platform/physics/PhysicsWorld3D.h"

namespace engine {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // Infinity is a valid maxDistance, so only NaN and negative values are refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance) || maxDistance < 0.0f) return false;
    const float length = direction.Magnitude();
    // The length of a finite vector can still overflow to infinity, which would make the unit
    // direction useless.
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    const Vector3 unit = direction / length;
    // UseGlobal behaves like including triggers; only Ignore leaves them out.
    const bool hitTriggers = triggers != QueryTriggerInteraction::Ignore;
    bool found = false;
    float nearest = maxDistance;
    for (Collider* collider : World::Require().Service<PhysicsWorld3D>().Colliders()) {
        if (collider->IsTrigger() && !hitTriggers) continue;
        const int layer = collider->GetGameObject()->GetLayer();
        if ((static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) continue;
        Shape3D shape;
        if (!collider->DescribeInPlace(shape)) continue;
        float distance = 0.0f;
        Vector3 normal;
        // Passing the nearest distance so far as the limit rejects farther shapes early: after a
        // hit at 5, one at 7 fails here.
        if (!Geometry3D::Raycast(shape, origin, unit, nearest, distance, normal)) continue;
        // The limit itself still counts as a hit, so this keeps the first of two colliders at
        // equal distance.
        if (found && distance >= nearest) continue;
        found = true;
        nearest = distance;
        hit.collider = collider;
        hit.distance = distance;
        hit.point = origin + unit * distance;
        hit.normal = normal;
    }
    return found;
}

bool Physics::ComputePenetration(const Collider* colliderA, Vector3 positionA, Quaternion rotationA,
                                 const Collider* colliderB, Vector3 positionB, Quaternion rotationB,
                                 Vector3& direction, float& distance) {
    // Cleared before any check, so every false return leaves both outputs at zero.
    direction = Vector3::zero;
    distance = 0.0f;
    if (!colliderA || !colliderB || !colliderA->IsAlive() || !colliderB->IsAlive()) return false;
    if (!Finite(positionA) || !Finite(positionB) || !Finite(rotationA) || !Finite(rotationB)) return false;
    Shape3D a, b;
    if (!colliderA->Describe(positionA, rotationA.Normalized(), a)) return false;
    if (!colliderB->Describe(positionB, rotationB.Normalized(), b)) return false;
    return Geometry3D::Penetration(a, b, direction, distance);
}

}  // namespace engine
