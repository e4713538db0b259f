#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle of `radius` centred on the offset; the radius scales by the larger of |scale.x|, |scale.y|.
class CircleCollider2D : public Collider2D {
public:
    static void Reflect(TypeInfo<CircleCollider2D>& t);

    float GetRadius() const { return m_radius.value; }
    // Throws engine::Error for a negative or non-finite radius.
    void SetRadius(float radius);

    Shape2D GetShape() const override;

protected:
    void ValidateShape() const override;

private:
    ColliderField<float> m_radius{this, 0.5f};
};

}  // namespace engine
