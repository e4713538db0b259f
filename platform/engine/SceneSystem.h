#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Event.h"
#include "platform/engine/Scene.h"

namespace engine {

class GameObject;
class World;

// The open scenes of a world, their root objects, and the queue of load and unload requests.
// Requests made during a frame run after its last step, in request order; made between frames,
// synchronous ones run at once. Asynchronous ones always advance at the end of a frame.
class SceneSystem {
public:
    static constexpr int PERSISTENT_HANDLE = -1;
    static constexpr const char* PERSISTENT_NAME = "DontDestroyOnLoad";

    explicit SceneSystem(World& world);
    ~SceneSystem();

    // Returns false (with an error in the log) when no scene of that name exists. A request made
    // while a load or unload runs (from an Awake or OnDestroy, say) waits for the next frame end.
    bool LoadScene(const std::string& name, LoadSceneMode mode);
    bool LoadScene(int buildIndex, LoadSceneMode mode);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    // Unloads the earliest open copy of the scene not already unloading; null when there is none.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    // Runs the queued requests (the host calls this after the frame's last step).
    void ProcessRequests();

    Scene GetActiveScene() const { return Scene(m_active); }
    bool SetActiveScene(Scene scene);
    int ActiveHandle() const { return m_active; }
    int SceneCount() const;
    Scene GetSceneAt(int index) const;
    Scene GetSceneByName(const std::string& name) const;
    // Raised after a load woke its objects (for the first scene too).
    Event<Scene, LoadSceneMode>& SceneLoaded() { return m_sceneLoaded; }
    // Tells whether the last synchronous load of a scene named on the command line failed.
    const std::string& LastLoadError() const { return m_lastError; }

    // The authored scene list (assets/Scenes/SceneRegistry.json), in build order.
    const std::vector<std::string>& Registry();
    int BuildIndexOf(const std::string& name);

    // --- bookkeeping used by the object model ---
    struct SceneData {
        int handle = 0;
        std::string name;
        std::string path;
        bool unloading = false;
        std::vector<GameObject*> roots;
    };
    const SceneData* Find(int handle) const;
    void AddRoot(int handle, GameObject* root);
    void RemoveRoot(GameObject* root);
    int RootIndex(GameObject* root) const;
    void SetRootIndex(GameObject* root, int index);
    void MakePersistent(GameObject* root);

private:
    struct Request {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;  // null for a synchronous request
        int unloadHandle = 0;
    };
    SceneData* FindMutable(int handle);
    bool RunLoad(const std::string& name, LoadSceneMode mode);
    void RunUnload(int handle);
    void DestroyScene(int handle);
    // Keeps an open scene active, opening an empty one when the last was unloaded.
    void EnsureActiveScene();
    int AddEmptyScene();
    std::optional<std::string> ScenePath(const std::string& name) const;

    World& m_world;
    std::vector<std::unique_ptr<SceneData>> m_scenes;  // in load order; the persistent scene first
    std::vector<Request> m_requests;
    Event<Scene, LoadSceneMode> m_sceneLoaded;
    std::vector<std::string> m_registry;
    bool m_registryLoaded = false;
    int m_active = 0;
    int m_nextHandle = 1;
    int m_busy = 0;  // > 0 while requests, loads or unloads run: new requests are queued
    std::string m_lastError;
};

}  // namespace engine
