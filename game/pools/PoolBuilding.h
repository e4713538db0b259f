#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/pool/Pool.h"
#include "platform/engine/Error.h"
#include "platform/engine/Log.h"

namespace engine {
class Transform;
}

// One pool of a controller's entry, added under its type. A second entry for a type already pooled,
// or an entry without a template, is an authoring error: it is logged and skipped, so the rest of
// the controller's pools still work.
template <class Key, class PoolT, class T>
void BuildPool(std::map<Key, std::shared_ptr<PoolT>>& pools, const std::string& owner, Key type,
               T* templateComponent, int amount, bool growable, engine::Transform* parent) {
    const std::string what = owner + ": the entry for type " + std::to_string(static_cast<int>(type));
    if (pools.count(type) != 0) {
        engine::Log::Error(what + " repeats a type already pooled; it is ignored");
        return;
    }
    if (!templateComponent) {
        engine::Log::Error(what + " has no template; it is ignored");
        return;
    }
    try {
        pools.emplace(type, std::make_shared<PoolT>(growable, templateComponent, amount, parent));
    } catch (const engine::Error& error) {
        engine::Log::Error(what + " could not be filled: " + error.what());
    }
}
