/*
 * Finds the pairs of 3D colliders that overlap after a step and reports the new ones to both
 * sides. Step first takes a snapshot of the shapes, then compares each pair with the pairs
 * remembered in m_touching, and calls Dispatch only after that list has been replaced. Dispatch
 * passes the other collider to the receivers on one object.
 */
#include "platform/physics/TriggerTracker3D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry3D.h"
#include "platform/physics/PhysicsDispatch.h"
#include "platform/physics/TriggerEnter3D.h"

namespace engine {

namespace {
// Gives two ids a fixed order, by index and then by generation.
bool Before(const ObjectId& x, const ObjectId& y) {
    if (x.index != y.index) return x.index < y.index;
    return x.generation < y.generation;
}
}  // namespace

void TriggerTracker3D::Step(World& world, const std::vector<Collider*>& colliders) {
    // Shapes are read before any call: a handler may move, switch off or destroy colliders.
    struct Placed {
        Collider* collider;
        ObjectId id;
        Shape3D shape;
    };
    std::vector<Placed> placed;
    placed.reserve(colliders.size());
    for (Collider* collider : colliders) {
        Shape3D shape;
        if (collider && collider->IsAlive() && collider->DescribeInPlace(shape))
            placed.push_back({collider, collider->GetId(), shape});
    }

    std::vector<Pair> now;
    std::vector<std::pair<Collider*, Collider*>> entered;
    for (size_t i = 0; i < placed.size(); ++i) {
        // Starting at i + 1 visits each pair once: 4 colliders make 6 tests, so the cost grows
        // with the square of their number.
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& x = placed[i];
            const Placed& y = placed[j];
            if (!x.collider->IsTrigger() && !y.collider->IsTrigger()) continue;
            if (x.collider->GetGameObject() == y.collider->GetGameObject()) continue;
            Vector3 direction;
            float distance = 0.0f;
            if (!Geometry3D::Penetration(x.shape, y.shape, direction, distance)) continue;
            // The order in the collider list can change between steps, as PhysicsWorld3D fills a
            // gap with the last entry. Sorting the ids keeps a lasting pair equal to its
            // remembered self, or it would enter again.
            const Pair pair = Before(x.id, y.id) ? Pair{x.id, y.id} : Pair{y.id, x.id};
            now.push_back(pair);
            if (std::find(m_touching.begin(), m_touching.end(), pair) == m_touching.end())
                entered.emplace_back(x.collider, y.collider);
        }
    }
    // Pairs that have parted drop out here, which lets them enter again later.
    m_touching = std::move(now);

    for (const auto& [first, second] : entered) {
        const ObjectId firstId = first->GetId();
        const ObjectId secondId = second->GetId();
        if (ObjectTable::IsLive(firstId) && ObjectTable::IsLive(secondId)) Dispatch(world, *first, *second);
        if (ObjectTable::IsLive(firstId) && ObjectTable::IsLive(secondId)) Dispatch(world, *second, *first);
    }
}

void TriggerTracker3D::Dispatch(World& world, Collider& self, Collider& other) {
    GameObject* object = self.GetGameObject();
    const std::vector<Component*> components = object->Components();
    for (Component* component : components) {
        // Checked before each component because a handler may switch the object off; the remaining
        // receivers then hear nothing.
        if (!object->IsAlive() || !object->IsActiveInHierarchy()) return;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        auto* receiver = dynamic_cast<ITriggerEnter3D*>(component);
        if (!behaviour || !receiver || !behaviour->IsAlive()) continue;
        PhysicsDispatch::TriggerEnter3D(world, *behaviour, *receiver, &other);
    }
}

}  // namespace engine
