#include "platform/physics/PhysicsWorld3D.h"

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

template <class T>
void PhysicsWorld3D::Insert(std::vector<T*>& list, T& item) {
    if (item.m_slot >= 0) return;
    item.m_slot = static_cast<int>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsWorld3D::Erase(std::vector<T*>& list, T& item) {
    if (item.m_slot < 0) return;
    const auto index = static_cast<size_t>(item.m_slot);
    if (index + 1 != list.size()) {
        list[index] = list.back();
        list[index]->m_slot = static_cast<int>(index);
    }
    list.pop_back();
    item.m_slot = -1;
}

PhysicsWorld3D::PhysicsWorld3D(World& world) : m_world(world) {
    world.AddSystem(this, ORDER);
}

PhysicsWorld3D::~PhysicsWorld3D() {
    m_world.RemoveSystem(this);
}

void PhysicsWorld3D::FixedStep(float dt) {
    if (!(dt > 0.0f)) return;
    // A body's object may be moved or switched off by what it moves (a copy keeps the walk stable).
    const std::vector<Rigidbody*> bodies = m_bodies;
    for (Rigidbody* body : bodies) {
        if (body->m_slot >= 0) body->Integrate(dt);
    }
    m_triggers.Step(m_world, m_colliders);
}

void PhysicsWorld3D::Shutdown() {
    // Every object is gone by now (each left these lists as it was switched off).
    m_colliders.clear();
    m_bodies.clear();
    m_triggers.Clear();
}

void PhysicsWorld3D::Add(Collider& collider) {
    collider.m_physics = this;
    Insert(m_colliders, collider);
}

void PhysicsWorld3D::Remove(Collider& collider) {
    Erase(m_colliders, collider);
}

void PhysicsWorld3D::Add(Rigidbody& body) {
    body.m_physics = this;
    Insert(m_bodies, body);
}

void PhysicsWorld3D::Remove(Rigidbody& body) {
    Erase(m_bodies, body);
}

}  // namespace engine
