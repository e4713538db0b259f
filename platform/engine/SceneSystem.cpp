#include "platform/engine/SceneSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/World.h"

namespace engine {

SceneSystem::SceneSystem(World& world) : m_world(world) {
    auto persistent = std::make_unique<SceneData>();
    persistent->handle = PERSISTENT_HANDLE;
    persistent->name = PERSISTENT_NAME;
    m_scenes.push_back(std::move(persistent));
    // Objects made before any load (tests, start-up) live in an empty untitled scene.
    auto untitled = std::make_unique<SceneData>();
    untitled->handle = m_nextHandle++;
    untitled->name = "Untitled";
    m_active = untitled->handle;
    m_scenes.push_back(std::move(untitled));
}

SceneSystem::~SceneSystem() = default;

// ---------------------------------------------------------------- registry

const std::vector<std::string>& SceneSystem::Registry() {
    if (m_registryLoaded) return m_registry;
    m_registryLoaded = true;
    const std::string path = m_world.Resources().Root() + "/Scenes/SceneRegistry.json";
    auto text = ResourceCache::ReadFile(path);
    if (!text) return m_registry;
    try {
        const auto document = nlohmann::json::parse(*text);
        for (const auto& name : document.at("scenes")) m_registry.push_back(name.get<std::string>());
    } catch (const std::exception& e) {
        Log::Error(path + ": malformed scene registry: " + e.what());
        m_registry.clear();
    }
    return m_registry;
}

int SceneSystem::BuildIndexOf(const std::string& name) {
    const auto& registry = Registry();
    const auto it = std::find(registry.begin(), registry.end(), name);
    return it == registry.end() ? -1 : static_cast<int>(it - registry.begin());
}

std::optional<std::string> SceneSystem::ScenePath(const std::string& name) const {
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    std::string path = m_world.Resources().Root() + "/Scenes/" + name + ".scene.json";
    if (!ResourceCache::FileExists(path)) return std::nullopt;
    return path;
}

// ---------------------------------------------------------------- requests

bool SceneSystem::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!ScenePath(name)) {
        m_lastError = "no scene named '" + name + "' in " + m_world.Resources().Root() + "/Scenes";
        Log::Error(m_lastError);
        return false;
    }
    if (m_world.InFrame()) {
        m_requests.push_back({true, name, mode, nullptr, 0});
        return true;
    }
    return RunLoad(name, mode);
}

bool SceneSystem::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto& registry = Registry();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry.size())) {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(registry[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneSystem::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!ScenePath(name)) {
        Log::Error("no scene named '" + name + "' in " + m_world.Resources().Root() + "/Scenes");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    m_requests.push_back({true, name, mode, operation, 0});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneSystem::UnloadSceneAsync(const std::string& name) {
    for (auto& scene : m_scenes) {
        if (scene->handle == PERSISTENT_HANDLE || scene->unloading || scene->name != name) continue;
        scene->unloading = true;
        auto operation = std::make_shared<AsyncOperation>();
        m_requests.push_back({false, name, LoadSceneMode::Additive, operation, scene->handle});
        return operation;
    }
    Log::Error("cannot unload scene '" + name + "': it is not open");
    return nullptr;
}

void SceneSystem::ProcessRequests() {
    // Requests queued while these run (by Awake of a loaded scene, say) wait for the next point.
    std::vector<Request> requests;
    requests.swap(m_requests);
    size_t i = 0;
    for (; i < requests.size(); ++i) {
        Request& request = requests[i];
        if (request.operation && request.load) {
            request.operation->m_progress = 0.9f;
            if (!request.operation->m_allowActivation) break;  // held: it and everything after wait
        }
        if (request.load) {
            RunLoad(request.name, request.mode);
        } else {
            RunUnload(request.unloadHandle);
        }
        if (request.operation) {
            request.operation->m_progress = 1.0f;
            request.operation->m_done = true;
        }
    }
    if (i < requests.size()) {
        m_requests.insert(m_requests.begin(),
                          std::make_move_iterator(requests.begin() + static_cast<long>(i)),
                          std::make_move_iterator(requests.end()));
    }
}

bool SceneSystem::RunLoad(const std::string& name, LoadSceneMode mode) {
    const auto path = ScenePath(name);
    if (!path) {
        m_lastError = "no scene named '" + name + "'";
        Log::Error(m_lastError);
        return false;
    }
    auto scene = std::make_unique<SceneData>();
    scene->handle = m_nextHandle++;
    scene->name = name;
    scene->path = *path;
    SceneData* data = scene.get();
    m_scenes.push_back(std::move(scene));
    std::vector<GameObject*> roots;
    try {
        const auto text = ResourceCache::ReadFile(*path);
        if (!text) throw Error(*path + ": cannot be read");
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(*text);
        } catch (const nlohmann::json::exception& e) {
            throw Error(*path + ": not valid JSON: " + e.what());
        }
        roots = SceneBuilder::Build(m_world, document, *path, data->handle, false);
    } catch (const std::exception& e) {
        m_lastError = e.what();
        Log::Error(std::string("scene load failed: ") + e.what());
        std::erase_if(m_scenes, [&](const auto& s) { return s.get() == data; });
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& other : std::vector<SceneData*>([&] {
                 std::vector<SceneData*> all;
                 for (auto& s : m_scenes) {
                     if (s.get() != data && s->handle != PERSISTENT_HANDLE) all.push_back(s.get());
                 }
                 return all;
             }())) {
            DestroyScene(*other);
        }
        m_active = data->handle;
        m_world.Time().levelLoadTime = m_world.Time().time;
    } else if (!Find(m_active)) {
        m_active = data->handle;
    }
    for (GameObject* root : roots) {
        if (root->IsAlive()) m_world.WakeTree(root);
    }
    m_lastError.clear();
    if (Find(data->handle)) m_sceneLoaded.Send(Scene(data->handle), mode);
    return true;
}

void SceneSystem::RunUnload(int handle) {
    if (SceneData* scene = FindMutable(handle)) DestroyScene(*scene);
    if (!Find(m_active)) {
        m_active = 0;
        for (auto& s : m_scenes) {
            if (s->handle != PERSISTENT_HANDLE) {
                m_active = s->handle;
                break;
            }
        }
    }
}

void SceneSystem::DestroyScene(SceneData& scene) {
    const int handle = scene.handle;
    std::vector<GameObject*> roots = scene.roots;
    for (GameObject* root : roots) {
        if (root->IsAlive()) m_world.DestroyImmediate(root);
    }
    std::erase_if(m_scenes, [&](const auto& s) { return s->handle == handle; });
}

// ---------------------------------------------------------------- queries

bool SceneSystem::SetActiveScene(Scene scene) {
    const SceneData* data = Find(scene.GetHandle());
    if (!data || data->handle == PERSISTENT_HANDLE) return false;
    m_active = data->handle;
    return true;
}

int SceneSystem::SceneCount() const {
    return static_cast<int>(std::count_if(m_scenes.begin(), m_scenes.end(),
                                          [](const auto& s) { return s->handle != PERSISTENT_HANDLE; }));
}

Scene SceneSystem::GetSceneAt(int index) const {
    int i = 0;
    for (const auto& s : m_scenes) {
        if (s->handle == PERSISTENT_HANDLE) continue;
        if (i++ == index) return Scene(s->handle);
    }
    return Scene();
}

Scene SceneSystem::GetSceneByName(const std::string& name) const {
    for (const auto& s : m_scenes) {
        if (s->handle != PERSISTENT_HANDLE && s->name == name) return Scene(s->handle);
    }
    return Scene();
}

const SceneSystem::SceneData* SceneSystem::Find(int handle) const {
    for (const auto& s : m_scenes) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

SceneSystem::SceneData* SceneSystem::FindMutable(int handle) {
    return const_cast<SceneData*>(Find(handle));
}

// ---------------------------------------------------------------- roots

void SceneSystem::AddRoot(int handle, GameObject* root) {
    SceneData* scene = FindMutable(handle);
    if (!scene) scene = FindMutable(m_active);
    if (!scene) return;
    root->m_scene = scene->handle;
    scene->roots.push_back(root);
}

void SceneSystem::RemoveRoot(GameObject* root) {
    for (auto& s : m_scenes) std::erase(s->roots, root);
}

int SceneSystem::RootIndex(GameObject* root) const {
    const SceneData* scene = Find(root->m_scene);
    if (!scene) return 0;
    const auto it = std::find(scene->roots.begin(), scene->roots.end(), root);
    return static_cast<int>(it - scene->roots.begin());
}

void SceneSystem::SetRootIndex(GameObject* root, int index) {
    SceneData* scene = FindMutable(root->m_scene);
    if (!scene) return;
    std::erase(scene->roots, root);
    const int clamped = std::clamp(index, 0, static_cast<int>(scene->roots.size()));
    scene->roots.insert(scene->roots.begin() + clamped, root);
}

void SceneSystem::MakePersistent(GameObject* root) {
    if (root->IsTemplate() || root->m_scene == PERSISTENT_HANDLE) return;
    RemoveRoot(root);
    AddRoot(PERSISTENT_HANDLE, root);
}

// ---------------------------------------------------------------- Scene

namespace {
const SceneSystem::SceneData* Data(int handle) {
    World* world = World::Current();
    return world ? world->Scenes().Find(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const {
    return Data(m_handle) != nullptr;
}
bool Scene::IsLoaded() const {
    return IsValid();
}
std::string Scene::GetName() const {
    const auto* d = Data(m_handle);
    return d ? d->name : std::string();
}
std::string Scene::GetPath() const {
    const auto* d = Data(m_handle);
    return d ? d->path : std::string();
}
int Scene::GetBuildIndex() const {
    const auto* d = Data(m_handle);
    return d ? World::Current()->Scenes().BuildIndexOf(d->name) : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const auto* d = Data(m_handle);
    return d ? d->roots : std::vector<GameObject*>();
}

}  // namespace engine
