#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RemapContext.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"

namespace engine {

void World::AttachUnwoken(Transform* child, Transform* parent) {
    GameObject* object = child->GetGameObject();
    if (!object->m_template) m_scenes->RemoveRoot(object);
    child->Attach(parent, -1);
}

namespace {
struct CopyPair {
    const Component* original;
    Component* copy;
};
}  // namespace

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || !original->IsAlive()) throw Error("Instantiate of a destroyed or missing object");
    RemapContext remap;
    std::vector<CopyPair> pairs;
    // Copies one object and its subtree, unwoken, into the active scene.
    std::function<GameObject*(const GameObject*, Transform*)> copyTree = [&](const GameObject* source,
                                                                             Transform* under) {
        GameObject* copy =
            CreateUnwokenObject(source->m_name, source->m_activeSelf, m_scenes->ActiveHandle(), false);
        if (under) AttachUnwoken(copy->m_transform, under);
        copy->m_tag = source->m_tag;
        copy->m_layer = source->m_layer;
        copy->m_transform->m_localPosition = source->m_transform->m_localPosition;
        copy->m_transform->m_localRotation = source->m_transform->m_localRotation;
        copy->m_transform->m_localScale = source->m_transform->m_localScale;
        remap.copies[source] = copy;
        remap.copies[source->m_transform] = copy->m_transform;
        for (const auto& component : source->m_components) {
            if (!component || !component->IsAlive() || component.get() == source->m_transform) continue;
            Component* added = AddComponent(copy, component->GetTypeRecord(), false);
            if (component->m_isBehaviour) {
                static_cast<Behaviour*>(added)->m_enabled =
                    static_cast<const Behaviour*>(component.get())->m_enabled;
            }
            remap.copies[component.get()] = added;
            pairs.push_back({component.get(), added});
        }
        for (const Transform* child : source->m_transform->m_children) {
            if (child->IsAlive()) copyTree(child->GetGameObject(), copy->m_transform);
        }
        return copy;
    };
    GameObject* root = copyTree(original, nullptr);
    try {
        for (const CopyPair& pair : pairs) {
            const TypeRecord& type = pair.original->GetTypeRecord();
            const void* source = type.fromComponent(const_cast<Component*>(pair.original));
            void* target = type.fromComponent(pair.copy);
            for (const FieldRecord& field : type.fields) field.copy(source, target, remap);
        }
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    if (parent) root->m_transform->SetParent(parent, false);
    WakeTree(root);
    return root;
}

}  // namespace engine
