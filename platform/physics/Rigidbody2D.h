#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RigidbodyType2D.h"

namespace engine {

class PhysicsWorld2D;
template <class T>
class TypeInfo;

// A body of the 2D world while enabled on an active object. Colliders on its object and below it
// (up to the next body) are its fixtures. A dynamic or kinematic body writes its pose back to its
// object after each fixed step; a pose set on the object moves the body before the next step.
// Disabled, it is as if absent: its colliders fall back to the next body up or to static bodies.
class Rigidbody2D : public Behaviour {
public:
    static void Reflect(TypeInfo<Rigidbody2D>& t);

    RigidbodyType2D GetBodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    // World units per second; the body's own value while simulated.
    Vector2 GetVelocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise.
    float GetAngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A fixed-rotation body never turns.
    bool IsFixedRotation() const { return m_fixedRotation; }
    void SetFixedRotation(bool fixed);
    // Throws engine::Error unless the mass is positive and finite.
    float GetMass() const { return m_mass; }
    void SetMass(float mass);
    float GetLinearDrag() const { return m_linearDrag; }
    void SetLinearDrag(float drag);
    float GetAngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    // The body's world position (x, y) and angle (degrees) as last simulated; its object's while
    // not simulated.
    Vector2 GetPosition() const;
    float GetRotation() const;
    bool IsSimulated() const { return m_slot >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    void Apply();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_linearDrag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_fixedRotation = false;
    Vector2 m_velocity;
    float m_angularVelocity = 0.0f;

    PhysicsWorld2D* m_physics = nullptr;
    int m_slot = -1;  // in the physics world's body table while simulated
};

}  // namespace engine
