/*
 * Picks random points by scaling a unit-ball sample for spheres, or by drawing each axis
 * separately for boxes.
 */
#include "framework/extensions/ColliderExtension.h"

#include "platform/engine/Error.h"
#include "platform/engine/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/SphereCollider.h"

namespace BNGameplay {

engine::Vector3 ColliderExtension::RandomPointInSphere(const engine::SphereCollider* sphere) {
    if (!sphere) throw engine::Error("ColliderExtension::RandomPointInSphere: no collider");
    const engine::Transform* transform = sphere->GetTransform();
    // The sample's length is at most 1, so this is the greatest distance from the object: radius
    // 0.5 with x scale 4 gives 2.
    const float scale = sphere->GetRadius() * transform->GetLocalScale().x;
    return transform->GetPosition() + engine::Random::InsideUnitSphere() * scale;
}

engine::Vector3 ColliderExtension::RandomPointInBounds(const engine::Bounds& bounds) {
    const engine::Vector3 min = bounds.GetMin();
    const engine::Vector3 max = bounds.GetMax();
    // Braces evaluate left to right, so the draws happen in x, y, z order.
    return {engine::Random::Range(min.x, max.x), engine::Random::Range(min.y, max.y),
            engine::Random::Range(min.z, max.z)};
}

}  // namespace BNGameplay
