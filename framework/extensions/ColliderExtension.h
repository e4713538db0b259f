#pragma once
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"

namespace engine {
class SphereCollider;
}

namespace BNGameplay {

// Random points inside collision shapes, for spawning.
struct ColliderExtension {
    // The collider's object position plus a random point of the unit ball scaled by the radius and the
    // transform's local x scale. Throws engine::Error for a null collider.
    static engine::Vector3 RandomPointInSphere(const engine::SphereCollider* sphere);
    // Each axis uniform between the box's min and max.
    static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds);
};

}  // namespace BNGameplay
