#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center` in local space; the radius scales by the largest |scale|.
class SphereCollider : public Collider {
public:
    static void Reflect(TypeInfo<SphereCollider>& t);

    Vector3 GetCenter() const { return m_center; }
    void SetCenter(Vector3 center) { m_center = center; }
    float GetRadius() const { return m_radius; }
    // Throws engine::Error for a negative or non-finite radius.
    void SetRadius(float radius);

    bool Describe(Vector3 position, Quaternion rotation, Shape3D& out) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

}  // namespace engine
