/*
 * Gathers forces on a 3D body and turns them into motion once per fixed step. AddForce either
 * stores a force for the next step or changes the velocity at once, and Integrate, called by
 * PhysicsWorld3D, uses up the stored force and moves the transform. Enabling the component enters
 * it in the world's body list and disabling takes it out.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld3D.h"

namespace engine {

namespace {
bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void Rigidbody::Reflect(TypeInfo<Rigidbody>& t) {
    t.Field("m_mass", &Rigidbody::m_mass)
        .Field("m_drag", &Rigidbody::m_drag)
        .Field("m_isKinematic", &Rigidbody::m_isKinematic);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force)) throw Error("a force must be finite");
    if (m_isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            m_force += force;
            break;
        case ForceMode::Acceleration:
            // Stored as a force, since Integrate divides by the mass: acceleration 3 at mass 2 is
            // kept as 6.
            m_force += force * m_mass;
            break;
        case ForceMode::Impulse:
            m_velocity += force / m_mass;
            break;
        case ForceMode::VelocityChange:
            m_velocity += force;
            break;
    }
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Finite(velocity)) throw Error("a velocity must be finite");
    m_velocity = velocity;
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(mass > 0.0f) || !std::isfinite(mass))
        throw Error("a rigid body's mass must be positive and finite");
    m_mass = mass;
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag))
        throw Error("a rigid body's drag must be finite and not negative");
    m_drag = drag;
}

void Rigidbody::Integrate(float dt) {
    if (m_isKinematic) {
        // Drops what was gathered before the body became kinematic, or it would act once the body
        // is freed.
        m_force = Vector3::zero;
        return;
    }
    const float mass = m_mass > 0.0f ? m_mass : 1.0f;
    m_velocity += m_force * (dt / mass);
    // With drag 100 and dt 0.02 the factor would be -1; the clamp makes it 0, so strong drag stops
    // the body instead of reversing it.
    m_velocity *= std::clamp(1.0f - dt * m_drag, 0.0f, 1.0f);
    m_force = Vector3::zero;
    if (m_velocity.SqrMagnitude() == 0.0f) return;
    Transform* transform = GetTransform();
    transform->SetPosition(transform->GetPosition() + m_velocity * dt);
}

void Rigidbody::OnEnable() {
    GetWorld()->Service<PhysicsWorld3D>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (m_physics) m_physics->Remove(*this);
}

}  // namespace engine
