/*
 * Supplies the 2D physics world with an unscaled local rectangle, and checks its size both when
 * set by code and when read from a file.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"

namespace engine {

void BoxCollider2D::Reflect(TypeInfo<BoxCollider2D>& t) {
    t.Inherit<Collider2D>().Field("m_size", &BoxCollider2D::m_size);
}

void BoxCollider2D::SetSize(Vector2 size) {
    if (!(size.x >= 0.0f) || !(size.y >= 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        throw Error("a box collider's size must be finite and not negative");
    }
    // Stored before ShapeChanged, so that a refit sees the new size.
    m_size.value = size;
    ShapeChanged();
}

Shape2D BoxCollider2D::GetShape() const {
    Shape2D shape;
    shape.kind = Shape2D::Kind::Box;
    shape.offset = GetOffset();
    shape.size = m_size.value;
    return shape;
}

// Reached through ValidateCollider after a ColliderField is read, a path that bypasses SetSize.
void BoxCollider2D::ValidateShape() const {
    if (m_size.value.x < 0.0f || m_size.value.y < 0.0f)
        throw Error("a box collider's size must not be negative");
}

}  // namespace engine
