/*
 * Maps a contact phase to the matching callback of a behaviour and runs it through World::Guard
 * under the callback's name. ContactTracker decides who is called and in what order; this code
 * only makes the call. The lambdas capture by reference, so they are valid only while the
 * dispatching function runs.
 */
#include "platform/physics/PhysicsDispatch.h"

#include "platform/engine/World.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/TriggerEnter3D.h"

namespace engine {

// On an exit the other collider may be null, because ContactTracker passes null for one already
// destroyed.
void PhysicsDispatch::Trigger(World& world, Behaviour& behaviour, Phase phase, Collider2D* other) {
    switch (phase) {
        case Phase::Enter:
            world.Guard(&behaviour, "OnTriggerEnter2D", [&] { behaviour.OnTriggerEnter2D(other); });
            break;
        case Phase::Stay:
            world.Guard(&behaviour, "OnTriggerStay2D", [&] { behaviour.OnTriggerStay2D(other); });
            break;
        case Phase::Exit:
            world.Guard(&behaviour, "OnTriggerExit2D", [&] { behaviour.OnTriggerExit2D(other); });
            break;
    }
}

void PhysicsDispatch::Collision(World& world, Behaviour& behaviour, Phase phase,
                                const Collision2D& collision) {
    switch (phase) {
        case Phase::Enter:
            world.Guard(&behaviour, "OnCollisionEnter2D", [&] { behaviour.OnCollisionEnter2D(collision); });
            break;
        case Phase::Stay:
            world.Guard(&behaviour, "OnCollisionStay2D", [&] { behaviour.OnCollisionStay2D(collision); });
            break;
        case Phase::Exit:
            world.Guard(&behaviour, "OnCollisionExit2D", [&] { behaviour.OnCollisionExit2D(collision); });
            break;
    }
}

// The guard needs the Behaviour and the call needs the interface, so the same object arrives
// through both references.
void PhysicsDispatch::TriggerEnter3D(World& world, Behaviour& behaviour, ITriggerEnter3D& receiver,
                                     Collider* other) {
    world.Guard(&behaviour, "OnTriggerEnter", [&] { receiver.OnTriggerEnter(other); });
}

}  // namespace engine
