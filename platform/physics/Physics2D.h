#pragma once
#include <limits>

#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D queries of the current world. The layer matrix does not apply (the mask decides);
// disabled colliders and colliders of inactive objects are never found; triggers and static
// colliders are. Colliders are found where the last fixed step placed them (or where they joined
// since). Malformed input (a negative size or radius, a NaN) finds nothing.
class Physics2D {
public:
    static constexpr int ALL_LAYERS = -1;
    // Every layer but "Ignore Raycast" (2).
    static constexpr int DEFAULT_RAYCAST_LAYERS = ~(1 << 2);

    // Colliders overlapping a box of `size` centred on `center`, turned by `angle` degrees, into
    // `results` (at most `capacity`); returns how many.
    static int OverlapBox(Vector2 center, Vector2 size, float angle, Collider2D** results, int capacity,
                          int layerMask = DEFAULT_RAYCAST_LAYERS);
    static int OverlapCircle(Vector2 center, float radius, Collider2D** results, int capacity,
                             int layerMask = DEFAULT_RAYCAST_LAYERS);
    // The first collider along the ray (direction need not be unit length). A collider holding the
    // origin is hit first, at distance 0 with the normal against the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DEFAULT_RAYCAST_LAYERS);
};

}  // namespace engine
