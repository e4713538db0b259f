/*
 * Forwards name, tag and transform queries to the owning game object, which must already be set
 * because the pointer is followed unchecked.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"

namespace engine {

Transform* Component::GetTransform() const {
    return m_gameObject->GetTransform();
}
const std::string& Component::GetName() const {
    return m_gameObject->GetName();
}
const std::string& Component::GetTag() const {
    return m_gameObject->GetTag();
}
bool Component::CompareTag(std::string_view tag) const {
    return m_gameObject->CompareTag(tag);
}

}  // namespace engine
