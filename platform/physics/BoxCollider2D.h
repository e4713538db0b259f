#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on the offset, turned with its object about z.
class BoxCollider2D : public Collider2D {
public:
    static void Reflect(TypeInfo<BoxCollider2D>& t);

    Vector2 GetSize() const { return m_size.value; }
    // Throws engine::Error for a negative or non-finite size.
    void SetSize(Vector2 size);

    Shape2D GetShape() const override;

protected:
    void ValidateShape() const override;

private:
    ColliderField<Vector2> m_size{this, Vector2{1.0f, 1.0f}};
};

}  // namespace engine
