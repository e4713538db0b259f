/*
 * Supplies the 2D physics world with an unscaled local circle, and checks its radius both when set
 * by code and when read from a file.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"

namespace engine {

void CircleCollider2D::Reflect(TypeInfo<CircleCollider2D>& t) {
    t.Inherit<Collider2D>().Field("m_radius", &CircleCollider2D::m_radius);
}

void CircleCollider2D::SetRadius(float radius) {
    // The negated comparison also rejects NaN; a radius of zero passes.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) {
        throw Error("a circle collider's radius must be finite and not negative");
    }
    m_radius.value = radius;
    ShapeChanged();
}

Shape2D CircleCollider2D::GetShape() const {
    Shape2D shape;
    shape.kind = Shape2D::Kind::Circle;
    shape.offset = GetOffset();
    shape.radius = m_radius.value;
    return shape;
}

// Covers a radius read from a file, which is written straight into the field without SetRadius.
void CircleCollider2D::ValidateShape() const {
    if (m_radius.value < 0.0f) throw Error("a circle collider's radius must not be negative");
}

}  // namespace engine
