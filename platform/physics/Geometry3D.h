#pragma once
#include "platform/math/Vector3.h"
#include "platform/physics/Shape3D.h"

namespace engine {

// Exact tests between placed 3D shapes.
class Geometry3D {
public:
    // The distance along the unit `direction` at which the ray enters the shape, when within
    // maxDistance, and the surface normal there; a ray starting inside misses.
    static bool Raycast(const Shape3D& shape, Vector3 origin, Vector3 direction, float maxDistance,
                        float& distance, Vector3& normal);
    // See Physics::ComputePenetration.
    static bool Penetration(const Shape3D& a, const Shape3D& b, Vector3& direction, float& distance);
};

}  // namespace engine
