#pragma once
#include <limits>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;

// The 3D queries of the current world, over the enabled box and sphere colliders of active objects.
class Physics {
public:
    static constexpr int ALL_LAYERS = -1;
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);

    // The nearest collider on the mask along the ray within maxDistance. A ray starting inside a
    // collider does not meet that collider. Malformed input (NaN, a zero direction, a negative
    // distance) meets nothing.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DEFAULT_RAYCAST_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Whether two colliders posed as given (each with its own world scale) overlap; if so, the unit
    // direction and the distance to move A by to part them. Boxes and spheres only (boxes by the
    // separating axis test, whose answer is the axis of least overlap); any other collider, or
    // shapes that merely touch, give false.
    static bool ComputePenetration(const Collider* colliderA, Vector3 positionA, Quaternion rotationA,
                                   const Collider* colliderB, Vector3 positionB, Quaternion rotationB,
                                   Vector3& direction, float& distance);
};

}  // namespace engine
