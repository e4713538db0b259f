#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Shape3D.h"

namespace engine {

class PhysicsWorld3D;
template <class T>
class TypeInfo;

// A 3D collider: a shape holder that the 3D queries (Physics) test while it is enabled on an
// active object. There is no 3D simulation: only rays and penetration tests meet these shapes.
class Collider : public Behaviour {
public:
    static void Reflect(TypeInfo<Collider>& t);

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) { m_isTrigger = trigger; }

    // The shape as it would stand with its object at `position`, `rotation` (its own world scale
    // applies); false for a kind of collider the queries do not test.
    virtual bool Describe(Vector3 position, Quaternion rotation, Shape3D& out) const;
    // The shape where its object stands now.
    bool DescribeInPlace(Shape3D& out) const;

protected:
    Collider() = default;
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld3D;
    bool m_isTrigger = false;
    PhysicsWorld3D* m_physics = nullptr;
    int m_slot = -1;
};

}  // namespace engine
