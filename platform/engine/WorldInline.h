/*
 * Contains exceptions thrown by engine callbacks and finds world objects by C++ type, with the
 * single-result search built on the full scan so both filter alike.
 */
#pragma once
// Template members of World (included at the end of World.h).
#include <exception>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace engine {

template <class F>
void World::Guard(const Behaviour* behaviour, const char* callback, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // The exception ends here, so the caller carries on with its next callback.
        ReportCallbackError(behaviour, callback, e.what());
    } catch (...) {
        ReportCallbackError(behaviour, callback, "unknown exception");
    }
}

template <class T>
std::vector<T*> World::FindObjectsOfType() {
    std::vector<T*> out;
    for (Object* object : m_objects.Snapshot()) {
        T* match = dynamic_cast<T*>(object);
        if (!match) continue;
        const GameObject* owner;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            owner = match;
        } else {
            // T may be an interface unrelated to Component, so the object itself is cast to reach
            // its owner.
            auto* component = dynamic_cast<Component*>(object);
            if (!component) continue;
            owner = component->GetGameObject();
        }
        if (owner->IsActiveInHierarchy() && !owner->IsTemplate()) out.push_back(match);
    }
    return out;
}

template <class T>
T* World::FindObjectOfType() {
    // This costs a full scan even when the first object matches.
    std::vector<T*> all = FindObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
