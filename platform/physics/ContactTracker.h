#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/ObjectId.h"
#include "platform/physics/PhysicsDispatch.h"

namespace engine {

class Collider2D;
class GameObject;
class World;

// The touching collider pairs of a 2D world and the callbacks they owe. Box2D reports a touch
// beginning or ending from inside its step (and, for a fixture taken out of the world, at once);
// the tracker records these and, after the step, dispatches exits, then enters, then stays, each
// in first-touch order, to the behaviours of both colliders' objects. Every live behaviour of an
// active object hears them, disabled ones included (so a callback may switch its receiver on);
// an object that is inactive or gone hears nothing, and a collider that is gone is named as null.
class ContactTracker {
public:
    enum class EndKind {
        Natural,  // the shapes parted (inside a step)
        Rebuild,  // the fixture is being rebuilt: the pair lives on if the new fixture still touches
        Forced,   // a collider was disabled, deactivated or destroyed: exit at the next dispatch
    };

    void Begin(Collider2D& a, Collider2D& b, bool trigger);
    void End(const Collider2D& a, const Collider2D& b, EndKind kind);
    void Dispatch(World& world);
    void Clear();
    size_t PairCount() const { return m_pairs.size(); }

private:
    struct Side {
        Collider2D* collider = nullptr;
        ObjectId colliderId;
        GameObject* object = nullptr;
        ObjectId objectId;
    };
    struct Pair {
        uint64_t key = 0;
        Side a, b;
        bool trigger = false;       // the kind of the touch its callbacks report
        bool touchTrigger = false;  // the kind of the latest touch (a trigger flag may change)
        bool touching = false;
        bool reported = false;    // its enter was dispatched
        bool forcedExit = false;  // owes an exit whatever the touch says
    };
    struct Event {
        PhysicsDispatch::Phase phase;
        bool trigger;
        Side a, b;
    };

    static uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
    static Side SideOf(Collider2D& collider);
    void Reindex();
    void Deliver(World& world, const Event& event, const Side& self, const Side& other);

    std::vector<Pair> m_pairs;  // in first-touch order
    std::unordered_map<uint64_t, size_t> m_index;
    std::vector<Event> m_events;
};

}  // namespace engine
