#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"

namespace engine {

class PhysicsWorld3D;
template <class T>
class TypeInfo;

// A minimal 3D body: forces add up until the next fixed step, which turns them into velocity
// (v += F / m · dt, then drag) and moves the object by v · dt. No gravity, no contacts, no turning.
class Rigidbody : public Behaviour {
public:
    static void Reflect(TypeInfo<Rigidbody>& t);

    // Throws engine::Error for a non-finite force.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The force waiting for the next fixed step (accelerations counted as mass × acceleration).
    Vector3 GetAccumulatedForce() const { return m_force; }
    Vector3 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity);
    float GetMass() const { return m_mass; }
    // Throws engine::Error unless positive and finite.
    void SetMass(float mass);
    float GetDrag() const { return m_drag; }
    void SetDrag(float drag);
    // A kinematic body ignores forces and does not move by itself.
    bool IsKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;
    void Integrate(float dt);

    float m_mass = 1.0f;
    float m_drag = 0.0f;
    bool m_isKinematic = false;
    Vector3 m_velocity;
    Vector3 m_force;
    PhysicsWorld3D* m_physics = nullptr;
    int m_slot = -1;
};

}  // namespace engine
