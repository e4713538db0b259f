#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/physics/ColliderField.h"
#include "platform/physics/Shape2D.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
template <class T>
class TypeInfo;

// A 2D shape taking part in the physics world while it is enabled on an active object: a fixture of
// the nearest simulated Rigidbody2D on its object or an ancestor, posed relative to that body, or
// else of a static body of its own. Its size follows its world scale. Its object's layer (0-15)
// decides which other colliders it meets (assets/Physics/layers.json).
class Collider2D : public Behaviour {
public:
    static void Reflect(TypeInfo<Collider2D>& t);

    bool IsTrigger() const { return m_isTrigger.value; }
    void SetIsTrigger(bool trigger);
    Vector2 GetOffset() const { return m_offset.value; }
    // Throws engine::Error for a non-finite offset.
    void SetOffset(Vector2 offset);
    // The body this collider is a fixture of; null when it has a static body of its own or is not
    // in the world (disabled, inactive).
    Rigidbody2D* GetAttachedRigidbody() const;
    // The world point lies inside the collider as the world last placed it.
    bool OverlapPoint(Vector2 point) const;

    // The shape in local space, unscaled.
    virtual Shape2D GetShape() const = 0;

protected:
    Collider2D() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The shape's values changed: refit a fixture already in the world (keeping its contacts).
    void ShapeChanged();
    // Throws engine::Error for values a shape cannot have.
    virtual void ValidateShape() const {}

private:
    friend class PhysicsWorld2D;
    friend class ContactTracker;
    friend void detail::ValidateCollider(const Collider2D& collider);

    ColliderField<bool> m_isTrigger{this, false};
    ColliderField<Vector2> m_offset{this, Vector2{}};

    PhysicsWorld2D* m_physics = nullptr;
    int m_slot = -1;        // in the physics world's collider table while enabled
    uint32_t m_serial = 0;  // names the collider in contact pairs, unique within its world
};

}  // namespace engine
