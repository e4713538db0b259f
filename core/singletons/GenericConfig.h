#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/singletons/FullTypeName.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"

namespace BNGameplay {

// Per engine world and per config type: the loaded asset, once there is one.
template <class T>
class GenericConfigState : public engine::WorldService {
public:
    explicit GenericConfigState(engine::World&) {}
    std::shared_ptr<T> m_instance;
};

// Creates `directory` (and its parents) when missing; false, with the reason logged, when it
// cannot be made.
bool ValidateDirectory(const std::string& directory);

// The base of a tuning asset loaded once from the resources and reached through Instance. T derives
// from GenericConfig<T> and is a registered data-asset type, authored at Resources/<TypeName>.asset.json
// or Resources/Configs/<TypeName>.asset.json (the type name with its namespaces, "." between them).
template <class T>
class GenericConfig : public engine::Asset {
public:
    static constexpr const char* CONFIG_LOCATION_OLD = "Configs";

    // The cached asset; loaded on first use; none when neither path holds one.
    static std::shared_ptr<T> Instance();
    static void SetInstance(std::shared_ptr<T> instance);
    // Loads from "<TypeName>", else from "Configs/<TypeName>", and caches what it found.
    static std::shared_ptr<T> Load();
    // Authoring a missing config is an editor task; at run time there is nothing to make.
    static void CreateConfig() {}
    static bool ValidateDirectory(const std::string& directory) {
        return BNGameplay::ValidateDirectory(directory);
    }

private:
    static GenericConfigState<T>& State() {
        return engine::World::Require().Service<GenericConfigState<T>>();
    }
};

template <class T>
std::shared_ptr<T> GenericConfig<T>::Instance() {
    GenericConfigState<T>& state = State();
    if (!state.m_instance) Load();
    if (!state.m_instance) CreateConfig();
    return state.m_instance;
}

template <class T>
void GenericConfig<T>::SetInstance(std::shared_ptr<T> instance) {
    State().m_instance = std::move(instance);
}

template <class T>
std::shared_ptr<T> GenericConfig<T>::Load() {
    const std::string& name = BNCore::FullTypeName<T>();
    std::shared_ptr<T> loaded = engine::Resources::Load<T>(name);
    if (!loaded) loaded = engine::Resources::Load<T>(std::string(CONFIG_LOCATION_OLD) + "/" + name);
    GenericConfigState<T>& state = State();
    state.m_instance = loaded;
    return loaded;
}

}  // namespace BNGameplay
