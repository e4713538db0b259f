/*
 * Tests one object against a list in two stages: a cheap distance filter, then an exact
 * penetration test on the pairs that remain. The first overlap ends the search with true; false
 * means that no pair which could be tested overlapped.
 */
#include "game/widgets/CollisionHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/spline/MeshCollider.h"

bool CollisionHelper::DoesIntersectWithOtherSpawnedObjects(
    const engine::GameObject* target, const std::vector<engine::Ref<engine::GameObject>>& objects,
    float distance) {
    if (!target) return true;
    const engine::Collider* collider = target->GetComponent<engine::Collider>();
    if (!collider && !target->GetComponent<engine::MeshCollider>()) return true;
    const engine::Transform* own = target->GetTransform();
    const engine::Vector3 position = own->GetPosition();
    for (const engine::Ref<engine::GameObject>& ref : objects) {
        const engine::GameObject* other = ref.Get();
        // The target may itself be in the list and would otherwise report an overlap with itself.
        if (!other || other == target) continue;
        const engine::Transform* otherTransform = other->GetTransform();
        // Squared lengths spare a square root, and the bound is strict: with distance 2, an object
        // exactly 2 away gives 4 < 4 and is skipped. The negated form also skips a NaN distance.
        if (!((otherTransform->GetPosition() - position).SqrMagnitude() < distance * distance)) continue;
        const engine::MeshCollider* mesh = other->GetComponent<engine::MeshCollider>();
        if (mesh && !mesh->IsConvex()) {
            engine::Log::Warning("Overlapping will happen. " + other->GetName() +
                                 " needs a convex mesh collider");
            continue;
        }
        const engine::Collider* otherCollider = other->GetComponent<engine::Collider>();
        // Only box and sphere shapes can be tested; a target known only by its mesh meets nothing.
        if (!otherCollider || !collider) continue;
        engine::Vector3 direction;
        float depth = 0.0f;
        // Direction and depth are required outputs of the call; just its yes or no is used here.
        if (engine::Physics::ComputePenetration(collider, position, own->GetRotation(), otherCollider,
                                                otherTransform->GetPosition(), otherTransform->GetRotation(),
                                                direction, depth))
            return true;
    }
    return false;
}
