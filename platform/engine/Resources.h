#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/World.h"

namespace engine {

// Loads by path under assets/Resources/ (no extension): templates as T* (a GameObject, or a
// component of the template's root), data assets and media as std::shared_ptr<T>. None when
// nothing, or no T, is there.
class Resources {
public:
    template <class T>
    static auto Load(const std::string& path) {
        ResourceCache& cache = World::Require().Resources();
        if constexpr (std::is_same_v<T, GameObject>) {
            return cache.LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<Component, T>) {
            GameObject* root = cache.LoadTemplate(path);
            return root ? root->GetComponent<T>() : static_cast<T*>(nullptr);
        } else {
            static_assert(std::is_base_of_v<Asset, T>,
                          "Resources::Load of a template, component or asset type");
            return std::dynamic_pointer_cast<T>(cache.LoadAsset(path));
        }
    }
    static std::optional<std::string> LoadText(const std::string& path) {
        return World::Require().Resources().LoadText(path);
    }
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path) {
        return World::Require().Resources().LoadBytes(path);
    }
    static bool Exists(const std::string& path) { return World::Require().Resources().Exists(path); }
    // The folder the paths above are read from (assets/Resources of the world's assets root). A file
    // written under it is seen by LoadText, LoadBytes and Exists at once: they read the disk each time.
    static std::string Folder() { return World::Require().Resources().Root() + "/Resources"; }
    static void UnloadUnused() { World::Require().Resources().UnloadUnused(); }
};

}  // namespace engine
