/*
 * Connects a 2D collider to the physics world: enabling adds it, disabling removes it, and setters
 * pass changes on while m_physics is set. With no physics world attached, setters only store the
 * value and queries return null or false.
 */
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace engine {

namespace detail {
// Runs each time a ColliderField is read. The layer check is skipped while the collider has no
// object; the shape check runs either way.
void ValidateCollider(const Collider2D& collider) {
    if (const GameObject* object = collider.GetGameObject()) {
        const int layer = object->GetLayer();
        if (layer < 0 || layer >= PhysicsLayers::COUNT) {
            throw Error("a 2D collider's object must be on a layer from 0 to 15, not " +
                        std::to_string(layer));
        }
    }
    collider.ValidateShape();
}
}  // namespace detail

void Collider2D::Reflect(TypeInfo<Collider2D>& t) {
    t.Field("m_isTrigger", &Collider2D::m_isTrigger).Field("m_offset", &Collider2D::m_offset);
}

void Collider2D::SetIsTrigger(bool trigger) {
    // Setting the same value again must not reattach, which would force running touches to end.
    if (m_isTrigger.value == trigger) return;
    m_isTrigger.value = trigger;
    // A pair of another kind: the old touch exits, a new one enters.
    if (m_physics) m_physics->ReattachCollider(*this, ContactTracker::EndKind::Forced);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        throw Error("a collider's offset must be finite");
    m_offset.value = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (m_physics) m_physics->RefitCollider(*this);
}

Rigidbody2D* Collider2D::GetAttachedRigidbody() const {
    return m_physics ? m_physics->AttachedBody(*this) : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return m_physics && m_physics->OverlapPoint(*this, point);
}

// Logs and switches the collider off where ValidateCollider would throw, so a bad layer met at
// this point does not stop the caller.
void Collider2D::Awake() {
    const int layer = GetGameObject()->GetLayer();
    if (layer < 0 || layer >= PhysicsLayers::COUNT) {
        Log::Error("2D collider on '" + GetName() + "' is on layer " + std::to_string(layer) +
                   "; 2D colliders take layers 0 to 15: it is switched off");
        SetEnabled(false);
    }
}

void Collider2D::OnEnable() {
    GetWorld()->Service<PhysicsWorld2D>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (m_physics) m_physics->RemoveCollider(*this);
}

}  // namespace engine
