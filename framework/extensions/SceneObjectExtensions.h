#pragma once
#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace BNGameplay {

struct SceneObjectExtensions {
    // The object's own component of type T, else the first one found walking up its parents; null
    // when none has one. Throws engine::Error for a null object.
    template <class T>
    static T* GetComponentInSelfOrFirstParent(const engine::GameObject* object) {
        if (!object)
            throw engine::Error("SceneObjectExtensions::GetComponentInSelfOrFirstParent: null object");
        for (const engine::Transform* t = object->GetTransform(); t; t = t->GetParent())
            if (T* match = t->GetGameObject()->GetComponent<T>()) return match;
        return nullptr;
    }
};

}  // namespace BNGameplay
