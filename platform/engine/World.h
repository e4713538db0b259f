#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/BehaviourList.h"
#include "platform/engine/ObjectTable.h"
#include "platform/engine/TimeState.h"
#include "platform/engine/WorldService.h"

namespace engine {

class Behaviour;
class Component;
class FrameSystem;
class GameObject;
class Object;
class ResourceCache;
class RoutineScheduler;
class SceneSystem;
class Transform;
struct TypeRecord;

// Owns every object, scene, routine and service of one run. Constructing a world makes it the
// current one (the static faces reach it); destroying it restores the previous one.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* Current() { return s_current; }
    // The current world; throws engine::Error when there is none.
    static World& Require();

    ObjectTable& Objects() { return m_objects; }
    TimeState& Time() { return m_time; }
    RoutineScheduler& Routines() { return *m_routines; }
    SceneSystem& Scenes() { return *m_scenes; }
    ResourceCache& Resources() { return *m_resources; }

    // --- objects ---
    GameObject* CreateGameObject(std::string name, Transform* parent);
    // A game object for the scene builder: inactive to the lifecycle until woken.
    GameObject* CreateUnwokenObject(std::string name, bool active, int scene, bool isTemplate);
    // Puts a just-built object under `parent` (no callbacks, no change of pose).
    void AttachUnwoken(Transform* child, Transform* parent);
    // A deep copy of `original`'s tree (its reflected field values, references into the tree
    // remapped to the copy), under `parent` keeping its local pose; it wakes before returning.
    GameObject* Instantiate(const GameObject* original, Transform* parent);
    // Re-derives active-in-hierarchy after a change of parent (wakes or disables as needed).
    void RefreshActive(GameObject* object);
    Component* AddComponent(GameObject* object, const TypeRecord& type, bool wake);
    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    // Awake and OnEnable for the tree of `root` where it is active (used after building a scene).
    void WakeTree(GameObject* root);
    void SetActive(GameObject* object, bool active);
    void SetEnabled(Behaviour* behaviour, bool enabled);
    // The first live, active component derived from the type, over all loaded scenes.
    template <class T>
    T* FindObjectOfType();
    template <class T>
    std::vector<T*> FindObjectsOfType();
    GameObject* FindGameObject(std::string_view name) const;

    // --- named messages: posted from any thread, delivered before the next frame's fixed steps ---
    void PostMessage(std::string objectName, std::string method, std::string argument);
    void DeliverMessages();

    // --- the frame's steps (the host's frame function calls these in order) ---
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void CompleteDestroys();
    // Systems run in ascending `order` at each hook (equal orders in registration order); see
    // FrameSystem.h for the orders the modules use.
    void AddSystem(FrameSystem* system, int order = 0);
    void RemoveSystem(FrameSystem* system);
    const std::vector<FrameSystem*>& Systems() const { return m_systems; }
    bool InFrame() const { return m_inFrame; }
    void SetInFrame(bool inFrame) { m_inFrame = inFrame; }

    // --- services: per-world state of a module (physics world, mixer, input...), made on first
    // use with `T(World&)`, destroyed after every object, in reverse order of creation ---
    template <class T>
    T& Service() {
        const std::type_index key(typeid(T));
        for (auto& entry : m_services) {
            if (entry.first == key) return *static_cast<T*>(entry.second.get());
        }
        auto made = std::make_unique<T>(*this);
        T& service = *made;
        m_services.emplace_back(key, std::move(made));
        return service;
    }
    template <class T>
    T* FindService() const {
        for (auto& entry : m_services) {
            if (entry.first == std::type_index(typeid(T))) return static_cast<T*>(entry.second.get());
        }
        return nullptr;
    }

    // --- application ---
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // The end of a run: OnApplicationQuit to every live behaviour, the quitting flag, then every
    // object destroyed. Safe to call twice.
    void Shutdown();
    bool IsQuitting() const { return m_quitting; }
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Runs one engine callback with exceptions contained and logged.
    template <class F>
    void Guard(const Behaviour* behaviour, const char* callback, F&& call);

private:
    friend class SceneSystem;
    void Register(Object* object);
    void Wake(GameObject* object);
    void EnableBehaviour(Behaviour* behaviour);
    void DisableBehaviour(Behaviour* behaviour);
    void PropagateActive(GameObject* object, bool parentActive);
    void AddToLists(Behaviour* behaviour);
    void RemoveFromLists(Behaviour* behaviour);
    void CollectTree(GameObject* root, std::vector<GameObject*>& out);
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void Retire(Object* object);
    void FreeGraveyard();
    std::vector<GameObject*> LiveGameObjects() const;
    void ReportCallbackError(const Behaviour* behaviour, const char* callback, const char* what);

    struct PendingDestroy {
        ObjectId id;
        double due;
    };
    struct PendingStart {
        ObjectId id;
        Behaviour* behaviour;
        int order;  // the type's execution order
    };
    struct Message {
        std::string object, method, argument;
    };

    uint32_t m_serial;
    ObjectTable m_objects;
    ObjectTable* m_previousTable;
    World* m_previous;
    TimeState m_time;
    std::unique_ptr<RoutineScheduler> m_routines;
    std::unique_ptr<SceneSystem> m_scenes;
    std::unique_ptr<ResourceCache> m_resources;
    std::vector<std::unique_ptr<GameObject>> m_owned;  // indexed by object slot
    std::vector<ObjectId> m_needsCompaction;
    std::vector<std::unique_ptr<Object>> m_graveyard;
    std::vector<PendingDestroy> m_pendingDestroys;
    std::vector<PendingStart> m_pendingStarts;
    BehaviourList m_update{BehaviourList::UPDATE};
    BehaviourList m_lateUpdate{BehaviourList::LATE_UPDATE};
    BehaviourList m_fixedUpdate{BehaviourList::FIXED_UPDATE};
    std::vector<FrameSystem*> m_systems;
    std::vector<int> m_systemOrders;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> m_services;
    std::mutex m_messageMutex;
    std::vector<Message> m_messages;
    uint64_t m_sequence = 0;
    bool m_inFrame = false;
    bool m_quitting = false;
    bool m_quitRequested = false;
    bool m_shutDown = false;
    inline static World* s_current = nullptr;
};

}  // namespace engine

#include "platform/engine/WorldInline.h"
