#pragma once
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

namespace detail {
// The copy behind every Instantiate: built unwoken, fields copied with references into the tree
// remapped, placed (under `parent`, then at the world pose when given), then woken.
GameObject* InstantiateTree(World& world, const GameObject* original, Transform* parent,
                            const Vector3* position, const Quaternion* rotation);
}  // namespace detail

// A deep copy of a template or live object (its reflected values; references into its own tree
// point into the copy). Under `parent` it keeps its local pose; it wakes before this returns.
inline GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr) {
    return World::Require().Instantiate(original, parent);
}

// As above, at a world position and rotation (already in place when its Awake runs).
inline GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return detail::InstantiateTree(World::Require(), original, parent, &position, &rotation);
}

// Copies the component's whole object and returns the matching component of the copy.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr) {
    if (!original) return nullptr;
    const GameObject* source = original->GetGameObject();
    const auto components = source->Components();
    size_t index = 0;
    while (index < components.size() && components[index] != original) ++index;
    GameObject* copy = Instantiate(source, parent);
    const auto copied = copy->Components();
    return index < copied.size() ? dynamic_cast<T*>(copied[index]) : nullptr;
}

}  // namespace engine
