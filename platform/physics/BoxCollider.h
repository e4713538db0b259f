#pragma once
#include "platform/physics/Collider.h"

namespace engine {

// A box of `size` centred on `center` in its object's local space.
class BoxCollider : public Collider {
public:
    static void Reflect(TypeInfo<BoxCollider>& t);

    Vector3 GetCenter() const { return m_center; }
    void SetCenter(Vector3 center) { m_center = center; }
    Vector3 GetSize() const { return m_size; }
    // Throws engine::Error for a negative or non-finite size.
    void SetSize(Vector3 size);

    bool Describe(Vector3 position, Quaternion rotation, Shape3D& out) const override;

private:
    Vector3 m_center;
    Vector3 m_size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
