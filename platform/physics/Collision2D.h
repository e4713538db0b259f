#pragma once
#include "platform/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a solid contact callback receives. Seen from the receiving collider: `collider` is the other
// one, `otherCollider` the receiver's own. The other side's pointers are null when it was destroyed
// before the callback (only possible for an exit).
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity minus the receiver's, when the callback was buffered.
    Vector2 relativeVelocity;
};

}  // namespace engine
