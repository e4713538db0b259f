#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/ObjectId.h"

namespace engine {

class Asset;
class GameObject;
class World;

// The world's view of assets/: templates (".prefab.json"), data assets (".asset.json") and any
// file type a module registers a loader for, under assets/Resources/ by path without extension.
// Missing or malformed files load as none, with the file, object and field in the log.
class ResourceCache {
public:
    // Makes an asset from a file's bytes; returns null (or throws engine::Error) when malformed.
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::string& file, const std::vector<uint8_t>& bytes)>;

    explicit ResourceCache(World& world);
    ~ResourceCache();

    // The assets folder: $RH_ASSETS, else the one this build was made from.
    const std::string& Root() const { return m_root; }
    void SetRoot(std::string root);

    GameObject* LoadTemplate(const std::string& path);
    std::shared_ptr<Asset> LoadAsset(const std::string& path);
    std::optional<std::string> LoadText(const std::string& path);
    std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
    bool Exists(const std::string& path);
    // Drops cached assets nothing else holds.
    void UnloadUnused();

    // Registers a loader for files ending in `extension` (".png", say); process-wide.
    static void RegisterLoader(const std::string& extension, Loader loader);

    static std::optional<std::string> ReadFile(const std::string& file);
    static bool FileExists(const std::string& file);

private:
    // The file under Resources/ for `path`, trying `extension` or, when empty, any extension.
    std::optional<std::string> Resolve(const std::string& path, const std::string& extension) const;
    std::shared_ptr<Asset> LoadDataAsset(const std::string& path, const std::string& file);

    World& m_world;
    std::string m_root;
    std::map<std::string, ObjectId> m_templates;
    std::map<std::string, std::shared_ptr<Asset>> m_assets;
    // Files being read now: a file that refers to itself (directly or through others) fails.
    std::set<std::string> m_loading;
};

}  // namespace engine
