#pragma once
#include <vector>

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}

// Overlap tests for spawning objects apart from each other.
struct CollisionHelper {
    // Whether `target` overlaps an object of the list strictly within `distance` of it (every
    // object but the target itself and those gone). A target without a 3D collider counts as
    // intersecting; listed objects without one are skipped, as are non-convex mesh colliders (with
    // a log line, since the test cannot see them).
    static bool DoesIntersectWithOtherSpawnedObjects(
        const engine::GameObject* target, const std::vector<engine::Ref<engine::GameObject>>& objects,
        float distance);
};
