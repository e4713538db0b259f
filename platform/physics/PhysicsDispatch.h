#pragma once

namespace engine {

class Behaviour;
class Collider;
class Collider2D;
class ITriggerEnter3D;
class World;
struct Collision2D;

// Calls the contact callbacks of a behaviour (protected members of Behaviour, whose friend this
// is), each with exceptions contained and logged by the world.
class PhysicsDispatch {
public:
    enum class Phase { Enter, Stay, Exit };

    static void Trigger(World& world, Behaviour& behaviour, Phase phase, Collider2D* other);
    static void Collision(World& world, Behaviour& behaviour, Phase phase, const Collision2D& collision);
    // The 3D trigger enter of a behaviour that implements ITriggerEnter3D (`receiver` is `behaviour`).
    static void TriggerEnter3D(World& world, Behaviour& behaviour, ITriggerEnter3D& receiver,
                               Collider* other);
};

}  // namespace engine
