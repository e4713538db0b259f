#pragma once
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/WorldService.h"
#include "platform/physics/TriggerTracker3D.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

// The 3D physics of one world, as far as it goes: the enabled 3D colliders (for queries) and the
// 3D bodies, moved by their forces each fixed step; after the bodies move, new overlaps that involve
// a trigger call the trigger-enter receivers (TriggerTracker3D).
class PhysicsWorld3D : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 100;

    explicit PhysicsWorld3D(World& world);
    ~PhysicsWorld3D() override;

    const std::vector<Collider*>& Colliders() const { return m_colliders; }
    void FixedStep(float dt) override;
    void Shutdown() override;

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    template <class T>
    static void Insert(std::vector<T*>& list, T& item);
    template <class T>
    static void Erase(std::vector<T*>& list, T& item);

    World& m_world;
    std::vector<Collider*> m_colliders;
    std::vector<Rigidbody*> m_bodies;
    TriggerTracker3D m_triggers;
};

}  // namespace engine
