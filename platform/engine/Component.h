#pragma once
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class Transform;
struct TypeRecord;

// Something attached to a game object. The object owns its components; Transform comes first.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    const std::string& GetName() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;
    // The reflected type (fields, bindable methods, execution order) of this component.
    const TypeRecord& GetTypeRecord() const { return *m_type; }

    // These search the component's own object; see GameObject for their rules.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend class Transform;
    GameObject* m_gameObject = nullptr;
    const TypeRecord* m_type = nullptr;
    bool m_isBehaviour = false;
};

}  // namespace engine
