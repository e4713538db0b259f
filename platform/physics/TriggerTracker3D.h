#pragma once
#include <vector>

#include "platform/engine/ObjectId.h"

namespace engine {

class Collider;
class World;

// Turns 3D overlaps into trigger-enter calls. After each fixed step every pair of enabled colliders
// on different objects, at least one of them a trigger, is tested for overlap at their current
// poses; a pair seen overlapping for the first time (or again after parting) calls ITriggerEnter3D
// on the behaviours of each collider's own object. Pairs are remembered by object id, so a
// destroyed collider never names a new one that took its memory.
class TriggerTracker3D {
public:
    void Step(World& world, const std::vector<Collider*>& colliders);
    void Clear() { m_touching.clear(); }

private:
    struct Pair {
        ObjectId a;
        ObjectId b;
        bool operator==(const Pair&) const = default;
    };
    static void Dispatch(World& world, Collider& self, Collider& other);

    std::vector<Pair> m_touching;
};

}  // namespace engine
