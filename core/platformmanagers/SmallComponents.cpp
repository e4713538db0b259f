/*
 * Holds three independent components: one spins its object every frame, one flips a behaviour's
 * enabled flag when a collider enters, and one carries a text key. They share no state; their
 * Reflect functions name the fields that can be authored.
 */
#include "core/platformmanagers/SmallComponents.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Quaternion.h"

namespace BNCore {

void RotateFlareHolder::Reflect(engine::TypeInfo<RotateFlareHolder>&) {}

void RotateFlareHolder::Update() {
    // Scaling by frame time keeps the speed the same at any frame rate: a 0.02 s frame turns 1.2,
    // 0.6 and 0.24 degrees.
    const float dt = engine::Time::deltaTime();
    engine::Transform* transform = GetTransform();
    engine::Quaternion rotation = transform->GetLocalRotation();
    // Rotations don't commute, so swapping these three steps would change the path.
    rotation *= engine::Quaternion::AngleAxis(DOWN_DEGREES_PER_SECOND * dt, engine::Vector3::down);
    rotation *= engine::Quaternion::AngleAxis(LEFT_DEGREES_PER_SECOND * dt, engine::Vector3::left);
    rotation *= engine::Quaternion::AngleAxis(BACK_DEGREES_PER_SECOND * dt, engine::Vector3::back);
    transform->SetLocalRotation(rotation);
}

void ToggleBehaviourByTrigger::Reflect(engine::TypeInfo<ToggleBehaviourByTrigger>& t) {
    t.Field("m_UIElement", &ToggleBehaviourByTrigger::m_UIElement);
}

void ToggleBehaviourByTrigger::OnTriggerEnter(engine::Collider*) {
    // Only entering toggles, so a second entry undoes the first. An empty reference is ignored.
    if (engine::Behaviour* element = m_UIElement.Get()) element->SetEnabled(!element->IsEnabled());
}

void UITextLookup::Reflect(engine::TypeInfo<UITextLookup>& t) {
    t.Field("m_stringKey", &UITextLookup::m_stringKey);
}

}  // namespace BNCore
