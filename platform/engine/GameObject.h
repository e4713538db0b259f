#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeOf.h"

namespace engine {

// A named node of the scene tree: a transform, more components, an active flag, a tag and a layer.
class GameObject : public Object {
public:
    // A new active object in the current world, under `parent` or else in the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& GetTag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int GetLayer() const { return m_layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    // Activation wakes and enables the object's tree at once; deactivation disables it and stops its
    // behaviours' routines.
    void SetActive(bool active);

    Transform* GetTransform() const { return m_transform; }
    // The handle of the scene the object's root belongs to (0 for templates).
    int GetSceneHandle() const;
    // Templates (loaded by Resources) never wake and are only copied.
    bool IsTemplate() const { return m_template; }

    // Adds a component; when the object is active its Awake and OnEnable run inside the call.
    template <class T>
    requires std::is_base_of_v<Component, T> T* AddComponent() {
        return static_cast<T*>(AddComponentOfType(TypeOf<T>()));
    }
    Component* AddComponentOfType(const TypeRecord& type);

    // Any component derived from T (interfaces included); the first in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self, then parents; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // Self, then children depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // The live components in order (Transform first).
    std::vector<Component*> Components() const;
    Component* FindComponentOfType(std::string_view typeName) const;

private:
    friend class World;
    friend class Transform;
    friend class SceneBuilder;
    friend class SceneSystem;
    GameObject() = default;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_template = false;
    bool m_woken = true;  // false while a scene is built: nothing wakes before the build ends
    bool m_destroying = false;
    int m_scene = 0;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
};

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_components) {
        if (!component || !component->IsAlive()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& component : m_components) {
        if (!component || !component->IsAlive()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_transform; t; t = t->GetParent()) {
        const GameObject* object = t->GetGameObject();
        if (!includeInactive && !object->IsActiveInHierarchy()) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& component : m_components) {
        if (!component || !component->IsAlive()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) {
            out.push_back(match);
            if (firstOnly) return;
        }
    }
    for (int i = 0; i < m_transform->GetChildCount(); ++i) {
        m_transform->GetChild(i)->GetGameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
