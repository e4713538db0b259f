/*
 * Creation, activation and component adding are handed to the world, while lookups walk the
 * object's own component list or parent chain.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Layers.h"
#include "platform/engine/World.h"

namespace engine {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Require().CreateGameObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
    // An out-of-range layer falls back to 0, so both 32 and -1 end up as layer 0.
    m_layer = Layers::IsValid(layer) ? layer : 0;
}

void GameObject::SetActive(bool active) {
    // A template, or an object without a world, only records the flag; nothing is enabled or
    // disabled.
    if (m_template || !GetWorld()) {
        m_activeSelf = active;
        return;
    }
    GetWorld()->SetActive(this, active);
}

Component* GameObject::AddComponentOfType(const TypeRecord& type) {
    return World::Require().AddComponent(this, type, !m_template);
}

int GameObject::GetSceneHandle() const {
    // Only the root's scene handle counts, so a child's own m_scene is never consulted here.
    const Transform* root = m_transform;
    while (root->GetParent()) root = root->GetParent();
    return root->GetGameObject()->m_scene;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(m_components.size());
    for (const auto& component : m_components) {
        if (component && component->IsAlive()) out.push_back(component.get());
    }
    return out;
}

Component* GameObject::FindComponentOfType(std::string_view typeName) const {
    for (const auto& component : m_components) {
        if (component && component->IsAlive() && component->GetTypeRecord().name == typeName)
            return component.get();
    }
    return nullptr;
}

}  // namespace engine
