/*
 * Applies an operation to the objects under a transform, or lists its direct children. Pointer
 * arguments are checked before use, and the layer-name form resolves the name, then leaves the
 * null check and the work to the numeric form.
 */
#include "framework/extensions/TransformExtensions.h"

#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace BNGameplay {

namespace {

// Hands the pointer back unchanged or throws with the operation's name, so callers can use it as a
// plain check and ignore the result.
template <class T>
T* Required(T* value, const char* operation) {
    if (!value) throw engine::Error(std::string("TransformExtensions::") + operation + ": null argument");
    return value;
}

}  // namespace

void TransformExtensions::DestroyAllChildren(engine::Transform* transform) {
    Required(transform, "DestroyAllChildren");
    // Counting down keeps the remaining indices valid even if a child leaves the list while it is
    // handled. Without children the loop starts at -1 and does nothing.
    for (int i = transform->GetChildCount() - 1; i >= 0; --i)
        engine::Object::Destroy(transform->GetChild(i)->GetGameObject());
}

void TransformExtensions::DisableAllChildren(engine::Transform* transform) {
    Required(transform, "DisableAllChildren");
    for (int i = transform->GetChildCount() - 1; i >= 0; --i)
        transform->GetChild(i)->GetGameObject()->SetActive(false);
}

void TransformExtensions::SetLayer(engine::GameObject* object, int layer, bool includeInactive,
                                   bool withChildren) {
    Required(object, "SetLayer");
    // Checked before the first write, so a bad layer leaves the hierarchy as it was.
    if (!engine::Layers::IsValid(layer))
        throw engine::Error("TransformExtensions::SetLayer: invalid layer " + std::to_string(layer));
    // The object itself is set whatever includeInactive says; that flag only filters the search
    // below it.
    object->SetLayer(layer);
    if (!withChildren) return;
    for (engine::Transform* below : object->GetComponentsInChildren<engine::Transform>(includeInactive))
        below->GetGameObject()->SetLayer(layer);
}

void TransformExtensions::SetLayer(engine::GameObject* object, std::string_view layerName,
                                   bool includeInactive, bool withChildren) {
    const int layer = engine::Layers::NameToLayer(layerName);
    if (layer < 0)
        throw engine::Error("TransformExtensions::SetLayer: no layer named '" + std::string(layerName) + "'");
    SetLayer(object, layer, includeInactive, withChildren);
}

std::vector<engine::Transform*> TransformExtensions::GetFirstLevelChildren(engine::Transform* parent,
                                                                           bool includeInactive) {
    Required(parent, "GetFirstLevelChildren");
    std::vector<engine::Transform*> children;
    // The search reaches deeper levels too, so the parent test drops grandchildren, and the
    // parent's own transform should the search return it.
    for (engine::Transform* below :
         parent->GetGameObject()->GetComponentsInChildren<engine::Transform>(includeInactive))
        if (below->GetParent() == parent) children.push_back(below);
    return children;
}

}  // namespace BNGameplay
