/*
 * Keeps the list of open scenes with their root objects, and loads and unloads them. Requests made
 * during a frame or while another load runs, and all asynchronous ones, go into m_requests, which
 * ProcessRequests works through in order; other loads run at once. RunLoad builds the new scene
 * completely before it closes old ones, so a failed load leaves the open scenes as they were. The
 * persistent scene is in the list but is hidden from counting and lookup by name, is never made
 * active and is spared by single-mode loads. The Scene value type resolves its handle here on each
 * query.
 */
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
    m_active = AddEmptyScene();
}

// Only opens the scene; making it active is left to the caller. Its path stays empty, as no file
// stands behind it.
int SceneSystem::AddEmptyScene() {
    auto untitled = std::make_unique<SceneData>();
    untitled->handle = m_nextHandle++;
    untitled->name = "Untitled";
    // Read before the move, which leaves the local pointer null.
    const int handle = untitled->handle;
    m_scenes.push_back(std::move(untitled));
    return handle;
}

namespace {
// Marks the scene system busy for a scope: requests made meanwhile are queued.
class BusyScope {
public:
    // A count rather than a flag, lowered by the destructor also when an exception leaves the
    // scope.
    explicit BusyScope(int& busy) : m_busy(busy) { ++m_busy; }
    ~BusyScope() { --m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& m_busy;
};
}  // namespace

SceneSystem::~SceneSystem() = default;

// ---------------------------------------------------------------- registry

const std::vector<std::string>& SceneSystem::Registry() {
    // Reads the file once, on first use. The flag is set before reading, so a missing or malformed
    // file is not tried again and the registry stays empty.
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
        // Drops names read before the bad entry too, so that build indices never refer to half a
        // list.
        m_registry.clear();
    }
    return m_registry;
}

// Gives the first match if a name is listed twice, and -1 if it is not listed.
int SceneSystem::BuildIndexOf(const std::string& name) {
    const auto& registry = Registry();
    const auto it = std::find(registry.begin(), registry.end(), name);
    return it == registry.end() ? -1 : static_cast<int>(it - registry.begin());
}

// "Cave" becomes <root>/Scenes/Cave.scene.json. A name that is empty or contains ".." or "/" is
// refused, so scenes in subfolders cannot be reached with "a/b". The file must exist at the time
// of the call.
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
    // Refused without a log entry and without touching m_lastError.
    if (m_world.IsQuitting()) return false;
    // A load nested in another (from an Awake it wakes, say) would tear down the scene being woken.
    if (m_world.InFrame() || m_busy > 0) {
        m_requests.push_back({true, name, mode, nullptr, 0});
        return true;
    }
    // Held for the whole load, so that a LoadScene called from an Awake it triggers takes the
    // queue branch above.
    BusyScope busy(m_busy);
    return RunLoad(name, mode);
}

bool SceneSystem::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto& registry = Registry();
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registry.size())) {
        Log::Error("no scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(registry[static_cast<size_t>(buildIndex)], mode);
}

// Queued even when no frame is running, so the returned operation is never done yet. An unknown
// name gives null instead of an operation.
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
        // The scene stays open until the request runs; the flag keeps a second call from picking
        // it again. With two copies of "Cave" open, two calls unload one each and a third returns
        // null. The request carries the handle because the name alone would not tell the copies
        // apart.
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
    BusyScope busy(m_busy);
    std::vector<Request> requests;
    // Takes the whole queue over, so requests added while these run go to m_requests and cannot
    // move the element that the loop refers to.
    requests.swap(m_requests);
    size_t i = 0;
    for (; i < requests.size(); ++i) {
        Request& request = requests[i];
        if (request.operation && request.load) {
            // A load that has been reached but may not activate yet stays at 0.9 until a later
            // call finds activation allowed.
            request.operation->m_progress = 0.9f;
            if (!request.operation->m_allowActivation) break;  // held: it and everything after wait
        }
        if (request.load) {
            RunLoad(request.name, request.mode);
        } else {
            RunUnload(request.unloadHandle);
        }
        // Done means the request was carried out: it is set after a failed load as well, and the
        // failure itself shows in the log and in m_lastError.
        if (request.operation) {
            request.operation->m_progress = 1.0f;
            request.operation->m_done = true;
        }
    }
    // Puts held requests ahead of those added meanwhile. With A, B (held), C queued and D
    // requested by A's Awake, A runs and the queue becomes B, C, D.
    if (i < requests.size()) {
        m_requests.insert(m_requests.begin(),
                          std::make_move_iterator(requests.begin() + static_cast<long>(i)),
                          std::make_move_iterator(requests.end()));
    }
}

bool SceneSystem::RunLoad(const std::string& name, LoadSceneMode mode) {
    // Checked again because a queued request can run long after it was accepted, and the file may
    // be gone by then.
    const auto path = ScenePath(name);
    if (!path) {
        m_lastError = "no scene named '" + name + "'";
        Log::Error(m_lastError);
        return false;
    }
    auto scene = std::make_unique<SceneData>();
    const int handle = m_nextHandle++;
    scene->handle = handle;
    scene->name = name;
    scene->path = *path;
    // Listed before the build, because AddRoot looks the handle up in m_scenes and would put the
    // roots into the active scene if it were missing.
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
        roots = SceneBuilder::Build(m_world, document, *path, handle, false);
    } catch (const std::exception& e) {
        m_lastError = e.what();
        Log::Error(std::string("scene load failed: ") + e.what());
        // Build has already removed its objects, so only the list entry is left to drop. Old
        // scenes are still untouched here.
        std::erase_if(m_scenes, [&](const auto& s) { return s->handle == handle; });
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        // Handles are collected first, since DestroyScene erases from m_scenes and would break a
        // loop over it.
        std::vector<int> others;
        for (const auto& s : m_scenes) {
            if (s->handle != handle && s->handle != PERSISTENT_HANDLE) others.push_back(s->handle);
        }
        // The new scene is active while the old ones go, so objects made by their OnDestroy land in it.
        m_active = handle;
        for (int other : others) DestroyScene(other);
        m_world.Time().levelLoadTime = m_world.Time().time;
    } else if (!Find(m_active)) {
        m_active = handle;
    }
    // Waking comes last, when the old scenes are gone and the active scene is settled. A root may
    // have been destroyed by then, through an OnDestroy above or the Awake of an earlier root.
    for (GameObject* root : roots) {
        if (root->IsAlive()) m_world.WakeTree(root);
    }
    m_lastError.clear();
    if (Find(handle)) m_sceneLoaded.Send(Scene(handle), mode);
    return true;
}

// If an earlier request already closed the scene, its handle is no longer found and nothing is
// destroyed; new scenes take fresh handles, so a late request cannot hit another one.
void SceneSystem::RunUnload(int handle) {
    DestroyScene(handle);
    EnsureActiveScene();
}

// Keeps m_active on an open, non-persistent scene. The replacement is the one opened earliest, or
// a new untitled scene if none is left.
void SceneSystem::EnsureActiveScene() {
    if (m_active != PERSISTENT_HANDLE && Find(m_active)) return;
    for (const auto& s : m_scenes) {
        if (s->handle != PERSISTENT_HANDLE) {
            m_active = s->handle;
            return;
        }
    }
    m_active = AddEmptyScene();
}

void SceneSystem::DestroyScene(int handle) {
    // An OnDestroy may make new objects in this scene (while it is the active one): destroy those
    // too rather than leave them in no scene at all.
    for (int round = 0; round < 16; ++round) {
        const SceneData* scene = Find(handle);
        if (!scene || scene->roots.empty()) break;
        // A copy, because destroying a root can change the scene's own list while the loop runs.
        const std::vector<GameObject*> roots = scene->roots;
        for (GameObject* root : roots) {
            if (root->IsAlive()) m_world.DestroyImmediate(root);
        }
        // Looked up afresh, as OnDestroy code has run since. Removing dead roots leaves just those
        // made in this round, and an empty list ends the loop; the limit on rounds stops an
        // OnDestroy that makes a new object every time.
        if (SceneData* left = FindMutable(handle)) {
            std::erase_if(left->roots, [](const GameObject* root) { return !root->IsAlive(); });
        }
    }
    std::erase_if(m_scenes, [&](const auto& s) { return s->handle == handle; });
    EnsureActiveScene();
}

// ---------------------------------------------------------------- queries

bool SceneSystem::SetActiveScene(Scene scene) {
    const SceneData* data = Find(scene.GetHandle());
    // The persistent scene is refused like an unknown handle, so new objects do not end up there
    // merely by being created.
    if (!data || data->handle == PERSISTENT_HANDLE) return false;
    m_active = data->handle;
    return true;
}

int SceneSystem::SceneCount() const {
    return static_cast<int>(std::count_if(m_scenes.begin(), m_scenes.end(),
                                          [](const auto& s) { return s->handle != PERSISTENT_HANDLE; }));
}

// Positions skip the persistent scene: with persistent, A and B in the list, 0 gives A and 1 gives
// B. A negative or too large index gives a default Scene.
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

// The pointer stays good when m_scenes grows, since each SceneData is allocated separately, but
// not after that scene is erased.
const SceneSystem::SceneData* SceneSystem::Find(int handle) const {
    for (const auto& s : m_scenes) {
        if (s->handle == handle) return s.get();
    }
    return nullptr;
}

SceneSystem::SceneData* SceneSystem::FindMutable(int handle) {
    // Permitted because the SceneData objects are created non-const; it saves a second copy of the
    // search.
    return const_cast<SceneData*>(Find(handle));
}

// ---------------------------------------------------------------- roots

void SceneSystem::AddRoot(int handle, GameObject* root) {
    SceneData* scene = FindMutable(handle);
    // An unknown handle falls back to the active scene, and the root records the scene it really
    // went to. Duplicates are not checked, so a root that is already listed must be removed first.
    if (!scene) scene = FindMutable(m_active);
    if (!scene) return;
    root->m_scene = scene->handle;
    scene->roots.push_back(root);
}

// Searches all scenes instead of relying on the root's own m_scene, which it leaves unchanged.
void SceneSystem::RemoveRoot(GameObject* root) {
    for (auto& s : m_scenes) std::erase(s->roots, root);
}

int SceneSystem::RootIndex(GameObject* root) const {
    const SceneData* scene = Find(root->m_scene);
    if (!scene) return 0;
    const auto it = std::find(scene->roots.begin(), scene->roots.end(), root);
    // For a root not in the list this is the list's size, one past the last index.
    return static_cast<int>(it - scene->roots.begin());
}

void SceneSystem::SetRootIndex(GameObject* root, int index) {
    SceneData* scene = FindMutable(root->m_scene);
    if (!scene) return;
    std::erase(scene->roots, root);
    // The index counts positions after removal: moving A to 2 in A, B, C first leaves B, C, then
    // inserts at 2 and gives B, C, A. Larger values also mean last, negative ones first.
    const int clamped = std::clamp(index, 0, static_cast<int>(scene->roots.size()));
    scene->roots.insert(scene->roots.begin() + clamped, root);
}

// Moves the root to the scene that single-mode loads leave open. Templates and roots already there
// are ignored.
void SceneSystem::MakePersistent(GameObject* root) {
    if (root->IsTemplate() || root->m_scene == PERSISTENT_HANDLE) return;
    RemoveRoot(root);
    AddRoot(PERSISTENT_HANDLE, root);
}

// ---------------------------------------------------------------- Scene

namespace {
// Null when there is no current world or the handle is not open in it, which gives the Scene
// methods below their empty results.
const SceneSystem::SceneData* Data(int handle) {
    World* world = World::Current();
    return world ? world->Scenes().Find(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const {
    return Data(m_handle) != nullptr;
}
// There is no separate loading state: a scene counts as loaded from the moment RunLoad lists it,
// before its objects are built and woken.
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
    // Current cannot be null here, because Data found the scene through it.
    return d ? World::Current()->Scenes().BuildIndexOf(d->name) : -1;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const auto* d = Data(m_handle);
    // Returns a copy, so the caller may destroy or move roots while going through it.
    return d ? d->roots : std::vector<GameObject*>();
}

}  // namespace engine
