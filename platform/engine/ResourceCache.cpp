/*
 * Turns a relative resource path into a file under the root's Resources folder and loads it as a
 * template, an asset, text or bytes. Paths pass one check in Resolve before the disk is touched.
 * Templates are remembered by object id and assets by shared pointer, while text and bytes are
 * read again on each call. Template and data asset loads share one set of files in progress, which
 * stops reference cycles. Their failures are logged and come back as null, and nothing is cached
 * for them, so a later call tries again.
 */
#include "platform/engine/ResourceCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Asset.h"
#include "platform/engine/Error.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

#ifndef RH_DEFAULT_ASSETS
#define RH_DEFAULT_ASSETS "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
// Guards the list returned by Loaders(), which every cache in the process shares.
std::mutex s_loaderMutex;
std::vector<std::pair<std::string, ResourceCache::Loader>>& Loaders() {
    // Built on first use, so a loader can be registered during static initialisation of another
    // source file.
    static std::vector<std::pair<std::string, ResourceCache::Loader>> loaders;
    return loaders;
}

// Resource paths are relative, '/'-separated and never climb out of the folder.
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos) {
        return false;
    }
    // "a//b" gives an empty middle segment and is refused here. "a/" gives only "a", because
    // getline reports no empty segment after a final slash, so the return below tests for that.
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    return path.back() != '/';
}

// Removes a file from the set of files being read when its load ends, however it ends.
class LoadingScope {
public:
    // Construct this only after the insert into the set succeeded. Built after a refused insert,
    // it would erase the entry that belongs to the outer load still running.
    LoadingScope(std::set<std::string>& loading, std::string file)
        : m_loading(loading), m_file(std::move(file)) {}
    ~LoadingScope() { m_loading.erase(m_file); }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    std::set<std::string>& m_loading;
    std::string m_file;
};
}  // namespace

ResourceCache::ResourceCache(World& world) : m_world(world) {
    const char* env = std::getenv("RH_ASSETS");
    // A variable that is set but empty counts as unset.
    m_root = env && *env ? env : RH_DEFAULT_ASSETS;
}

ResourceCache::~ResourceCache() = default;

// Cache keys are paths relative to the root, so entries from the old root would answer for the new
// one if they stayed. Assets held elsewhere live on through their own shared pointers.
void ResourceCache::SetRoot(std::string root) {
    m_root = std::move(root);
    m_templates.clear();
    m_assets.clear();
}

// Registering an extension again replaces its loader in place and keeps its position, which
// matters because LoadAsset tries extensions in list order.
void ResourceCache::RegisterLoader(const std::string& extension, Loader loader) {
    std::lock_guard lock(s_loaderMutex);
    for (auto& entry : Loaders()) {
        if (entry.first == extension) {
            entry.second = std::move(loader);
            return;
        }
    }
    Loaders().emplace_back(extension, std::move(loader));
}

// Binary mode keeps the bytes unchanged, which LoadBytes and the asset loaders rely on. An empty
// file gives an empty string, not nullopt.
std::optional<std::string> ResourceCache::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool ResourceCache::FileExists(const std::string& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::optional<std::string> ResourceCache::Resolve(const std::string& path,
                                                  const std::string& extension) const {
    if (!IsSafePath(path)) return std::nullopt;
    const std::string base = m_root + "/Resources/" + path;
    if (!extension.empty()) {
        if (FileExists(base + extension)) return base + extension;
        return std::nullopt;
    }
    // Any file whose name is the last segment plus an extension; the first in name order.
    const fs::path wanted(base);
    // With an error code, a missing folder ends the search with no matches instead of throwing.
    std::error_code error;
    std::vector<std::string> matches;
    for (fs::directory_iterator it(wanted.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::string stem = wanted.filename().string();
        // For "ui/icon", "icon.png" and "icon.big.png" match, while "icons.png" fails the dot test
        // and a bare "icon." is too short. The size test comes first so that the index of the dot
        // is within the name.
        if (name.size() > stem.size() + 1 && name.compare(0, stem.size(), stem) == 0 &&
            name[stem.size()] == '.' && it->is_regular_file(error)) {
            matches.push_back(it->path().string());
        }
    }
    if (matches.empty()) return std::nullopt;
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

GameObject* ResourceCache::LoadTemplate(const std::string& path) {
    if (auto it = m_templates.find(path); it != m_templates.end()) {
        // The cache holds an id, not a pointer, so a template destroyed since then is noticed here
        // and built again from its file.
        if (Object* cached = m_world.Objects().Find(it->second)) return static_cast<GameObject*>(cached);
        m_templates.erase(it);
    }
    const auto file = Resolve(path, ".prefab.json");
    if (!file) return nullptr;
    // A file already in the set is being read further up the call stack, so going on would recurse
    // without end.
    if (!m_loading.insert(*file).second) {
        Log::Error("template load failed: " + *file + " refers to itself");
        return nullptr;
    }
    LoadingScope loading(m_loading, *file);
    try {
        const auto text = ReadFile(*file);
        if (!text) throw Error(*file + ": cannot be read");
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            throw Error(*file + ": not valid JSON: " + e.what());
        }
        auto roots = SceneBuilder::Build(m_world, document, *file, 0, true);
        GameObject* root = roots.front();
        m_templates[path] = root->GetId();
        return root;
    } catch (const std::exception& e) {
        Log::Error(std::string("template load failed: ") + e.what());
        return nullptr;
    }
}

// A data asset file takes precedence: when one exists, no registered loader is tried, even if
// reading it fails.
std::shared_ptr<Asset> ResourceCache::LoadAsset(const std::string& path) {
    if (auto it = m_assets.find(path); it != m_assets.end()) return it->second;
    std::shared_ptr<Asset> asset;
    if (const auto file = Resolve(path, ".asset.json")) {
        asset = LoadDataAsset(path, *file);
    } else {
        std::vector<std::pair<std::string, Loader>> loaders;
        {
            std::lock_guard lock(s_loaderMutex);
            // Copied so that the lock is free while loaders run; a loader that registers another
            // or loads a further asset would otherwise lock the same mutex twice.
            loaders = Loaders();
        }
        for (const auto& [extension, loader] : loaders) {
            const auto candidate = Resolve(path, extension);
            if (!candidate) continue;
            try {
                const auto text = ReadFile(*candidate);
                if (!text) throw Error("cannot be read");
                asset = loader(*candidate, std::vector<uint8_t>(text->begin(), text->end()));
                if (!asset) throw Error("not a valid " + extension + " file");
            } catch (const std::exception& e) {
                Log::Error(*candidate + ": " + e.what());
                asset = nullptr;
            }
            // The first extension with a file decides the result, even when its loader failed.
            break;
        }
    }
    if (asset) {
        asset->m_resourcePath = path;
        m_assets[path] = asset;
    }
    return asset;
}

std::shared_ptr<Asset> ResourceCache::LoadDataAsset(const std::string& path, const std::string& file) {
    if (!m_loading.insert(file).second) {
        Log::Error("asset load failed: " + file + " refers to itself");
        return nullptr;
    }
    LoadingScope loading(m_loading, file);
    try {
        const auto text = ReadFile(file);
        if (!text) throw Error("cannot be read");
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            throw Error(std::string("not valid JSON: ") + e.what());
        }
        if (!document.is_object() || !document.contains("type") || !document["type"].is_string()) {
            throw Error("a data asset is {\"type\": \"<Type>\", \"fields\": {...}}");
        }
        const std::string typeName = document["type"].get<std::string>();
        // Unknown members are errors, so a misspelt "fields" fails the load instead of leaving the
        // defaults in place unnoticed.
        for (auto member = document.begin(); member != document.end(); ++member) {
            if (member.key() != "type" && member.key() != "fields") {
                throw Error(typeName + ": unknown member \"" + member.key() + "\"");
            }
        }
        const TypeRecord* type = TypeRegistry::Find(typeName);
        // A registered type without createAsset is not an asset type and is reported like an
        // unknown name.
        if (!type || !type->createAsset) throw Error("unknown asset type '" + typeName + "'");
        std::shared_ptr<Asset> asset = type->createAsset();
        ReadContext context;
        context.world = &m_world;
        context.file = file;
        if (document.contains("fields")) {
            const auto& fields = document["fields"];
            if (!fields.is_object()) throw Error("\"fields\" must be an object");
            // Field readers take an untyped pointer, so the type's own record converts the Asset
            // pointer to the one they expect.
            void* self = type->fromAsset(asset.get());
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                const FieldRecord* field = type->FindField(it.key());
                if (!field) throw Error(typeName + "." + it.key() + ": no such field");
                try {
                    field->read(self, it.value(), context);
                } catch (const std::exception& e) {
                    // Adds type and field to the reader's message; the outer handler puts the file
                    // in front.
                    throw Error(typeName + "." + it.key() + ": " + e.what());
                }
            }
        }
        // Set before OnLoaded, so that the hook already sees the path and all the fields. If the
        // hook throws, the asset is dropped and the load returns null.
        asset->m_resourcePath = path;
        asset->OnLoaded();
        return asset;
    } catch (const std::exception& e) {
        Log::Error("asset load failed: " + file + ": " + e.what());
        return nullptr;
    }
}

std::optional<std::string> ResourceCache::LoadText(const std::string& path) {
    const auto file = Resolve(path, "");
    return file ? ReadFile(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> ResourceCache::LoadBytes(const std::string& path) {
    const auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool ResourceCache::Exists(const std::string& path) {
    // True for a file with any extension, including one that no loader handles.
    return Resolve(path, "").has_value();
}

void ResourceCache::UnloadUnused() {
    // Dropping an asset may release others it held (a config naming another): repeat until none go.
    while (std::erase_if(m_assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

}  // namespace engine
