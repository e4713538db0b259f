/*
 * Keeps the settings of a 2D body and passes them on to its Box2D body while there is one. Setters
 * store the value first, then push it through PhysicsWorld2D or straight to the body. Getters for
 * motion and pose prefer the live body, which the simulation changes, and fall back to the stored
 * value or the transform. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

namespace {
void RequireFinite(float value, const char* what) {
    if (!std::isfinite(value)) throw Error(std::string("a rigid body's ") + what + " must be finite");
}
}  // namespace

void Rigidbody2D::Reflect(TypeInfo<Rigidbody2D>& t) {
    t.Field("m_bodyType", &Rigidbody2D::m_bodyType)
        .Field("m_mass", &Rigidbody2D::m_mass)
        .Field("m_linearDrag", &Rigidbody2D::m_linearDrag)
        .Field("m_angularDrag", &Rigidbody2D::m_angularDrag)
        .Field("m_fixedRotation", &Rigidbody2D::m_fixedRotation);
}

void Rigidbody2D::OnEnable() {
    GetWorld()->Service<PhysicsWorld2D>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (m_physics) m_physics->RemoveBody(*this);
}

void Rigidbody2D::Apply() {
    // Without a physics world there is nothing to update; the stored settings simply stay in the
    // fields.
    if (m_physics) m_physics->ApplyBodySettings(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    m_bodyType = type;
    Apply();
}

// Reads the body first because m_velocity holds what was last set, not what forces and contacts
// have made of it since.
Vector2 Rigidbody2D::GetVelocity() const {
    if (const b2Body* body = m_physics ? m_physics->BodyOf(*this) : nullptr) {
        const b2Vec2 v = body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Both parts are checked before anything is stored, so a bad y leaves the old velocity whole.
    RequireFinite(velocity.x, "velocity");
    RequireFinite(velocity.y, "velocity");
    m_velocity = velocity;
    if (b2Body* body = m_physics ? m_physics->BodyOf(*this) : nullptr)
        body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::GetAngularVelocity() const {
    if (const b2Body* body = m_physics ? m_physics->BodyOf(*this) : nullptr) {
        return body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    return m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    RequireFinite(degreesPerSecond, "angular velocity");
    m_angularVelocity = degreesPerSecond;
    if (b2Body* body = m_physics ? m_physics->BodyOf(*this) : nullptr) {
        // 180 degrees per second reaches Box2D as about 3.14 radians per second, while the field
        // keeps 180.
        body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
    }
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    m_fixedRotation = fixed;
    Apply();
}

void Rigidbody2D::SetMass(float mass) {
    // The negated comparison also turns away NaN, and the throw comes before the field or the body
    // changes.
    if (!(mass > 0.0f) || !std::isfinite(mass))
        throw Error("a rigid body's mass must be positive and finite");
    m_mass = mass;
    Apply();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag))
        throw Error("a rigid body's drag must be finite and not negative");
    m_linearDrag = drag;
    Apply();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    if (!(drag >= 0.0f) || !std::isfinite(drag))
        throw Error("a rigid body's drag must be finite and not negative");
    m_angularDrag = drag;
    Apply();
}

Vector2 Rigidbody2D::GetPosition() const {
    if (const b2Body* body = m_physics ? m_physics->BodyOf(*this) : nullptr) {
        // This is the body's origin, not its centre of mass, so it matches the transform position
        // used below.
        const b2Vec2 p = body->GetPosition();
        return {p.x, p.y};
    }
    const Vector3 p = GetTransform()->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::GetRotation() const {
    // Box2D does not wrap its angle, so a body that has turned twice can read 720.
    if (const b2Body* body = m_physics ? m_physics->BodyOf(*this) : nullptr)
        return body->GetAngle() * Mathf::Rad2Deg;
    return GetTransform()->GetEulerAngles().z;
}

}  // namespace engine
