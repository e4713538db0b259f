/*
 * Owns the game objects and drives their lifecycle: creation, activation, start, frame callbacks
 * and destruction. Activation flows from parent to child and delivers Awake, then OnEnable; Start
 * waits in a queue, and only started, enabled behaviours join the update lists. Destruction runs
 * the callbacks and retires objects at once, but parks their memory in a graveyard until
 * FreeGraveyard, so code still on the call stack can test IsAlive on a dead pointer. Callbacks may
 * re-enter the world, so state flags are set before each call and liveness is checked again after
 * it.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Error.h"
#include "platform/engine/FrameSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneSystem.h"
#include "platform/math/Random.h"

namespace engine {

namespace {
uint32_t NextWorldSerial() {
    static std::atomic<uint32_t> serial{0};
    return ++serial;
}
}  // namespace

// Remembers the previous world and object table so that the destructor can restore them; nested
// worlds must therefore be destroyed in reverse order of creation. The new world becomes current
// before its services are built, so their constructors already run inside it.
World::World()
    : m_serial(NextWorldSerial()),
      m_objects(m_serial),
      m_previousTable(ObjectTable::Current()),
      m_previous(s_current) {
    s_current = this;
    ObjectTable::SetCurrent(&m_objects);
    m_routines = std::make_unique<RoutineScheduler>();
    m_scenes = std::make_unique<SceneSystem>(*this);
    m_resources = std::make_unique<ResourceCache>(*this);
    Random::Reset();
}

World::~World() {
    // Shutdown still needs the routines and scenes, so it runs before the services are released in
    // reverse order of creation.
    Shutdown();
    m_resources.reset();
    m_scenes.reset();
    m_routines.reset();
    s_current = m_previous;
    ObjectTable::SetCurrent(m_previousTable);
}

World& World::Require() {
    if (!s_current) throw Error("no engine world is running");
    return *s_current;
}

void World::Register(Object* object) {
    object->m_id = m_objects.Add(object);
    object->m_world = this;
    // The life flag is shared, so a holder can still read it after the object's memory is gone;
    // Retire sets it to false.
    object->m_life = std::make_shared<std::atomic<bool>>(true);
}

// ---------------------------------------------------------------- creation

GameObject* World::CreateUnwokenObject(std::string name, bool active, int scene, bool isTemplate) {
    // Builds an object that stays inactive whatever its active flag says, because PropagateActive
    // also requires m_woken. Components and children can thus be attached before WakeTree delivers
    // the first Awake. Templates are kept out of the scene's roots.
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* object = owned.get();
    Register(object);
    object->m_name = std::move(name);
    object->m_activeSelf = active;
    object->m_template = isTemplate;
    object->m_woken = false;
    object->m_scene = scene;
    // Objects are stored at their id's index. Components take ids from the same table, so the
    // vector has empty slots that lookups must skip; index 5 in a vector of 3 grows it to 6.
    if (m_owned.size() <= object->GetId().index) m_owned.resize(object->GetId().index + 1);
    m_owned[object->GetId().index] = std::move(owned);
    auto transform = std::make_unique<Transform>();
    Component* t = transform.get();
    t->m_gameObject = object;
    t->m_type = &TypeOf<Transform>();
    Register(t);
    object->m_transform = transform.get();
    object->m_components.push_back(std::move(transform));
    if (!isTemplate) m_scenes->AddRoot(scene, object);
    return object;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    GameObject* object = CreateUnwokenObject(std::move(name), true, m_scenes->ActiveHandle(), false);
    object->m_woken = true;
    if (parent) {
        object->m_transform->SetParent(parent, false);
    } else {
        // A root has no parent to hold it back, so its parent counts as active.
        PropagateActive(object, true);
    }
    return object;
}

Component* World::AddComponent(GameObject* object, const TypeRecord& type, bool wake) {
    if (!object || !object->IsAlive()) throw Error("AddComponent on a destroyed object");
    if (!type.create) throw Error("component type '" + type.name + "' cannot be created without arguments");
    std::unique_ptr<Component> owned = type.create();
    Component* component = owned.get();
    // Owner and type are set before Awake can run, since the callback may ask for either.
    component->m_gameObject = object;
    component->m_type = &type;
    Register(component);
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    component->m_isBehaviour = behaviour != nullptr;
    if (behaviour) behaviour->m_sequence = ++m_sequence;
    object->m_components.push_back(std::move(owned));
    // With wake false, or on an inactive object, Awake is left to a later Wake pass. Templates get
    // no callbacks at all.
    if (wake && behaviour && object->m_activeInHierarchy && !object->m_template) {
        // Set before the call, so a Wake loop already running over this object does not deliver
        // Awake twice when it reaches the new component.
        behaviour->m_awoken = true;
        Guard(behaviour, "Awake", [&] { behaviour->Awake(); });
        // Awake may have destroyed or disabled the behaviour or deactivated its object; OnEnable
        // must not follow then.
        if (behaviour->IsAlive() && behaviour->m_enabled && object->m_activeInHierarchy)
            EnableBehaviour(behaviour);
    }
    return component;
}

// ---------------------------------------------------------------- activation

void World::Wake(GameObject* object) {
    // Index loop: components added during these callbacks are appended and reached here too.
    for (size_t i = 0; i < object->m_components.size(); ++i) {
        // A callback may have destroyed or deactivated the object. Behaviours not reached keep
        // m_awoken false and get their Awake at the next activation.
        if (!object->IsAlive() || !object->m_activeInHierarchy) return;
        Component* component = object->m_components[i].get();
        // An empty slot is a component destroyed earlier whose place FreeGraveyard has not yet
        // removed.
        if (!component || !component->IsAlive() || !component->m_isBehaviour) continue;
        auto* behaviour = static_cast<Behaviour*>(component);
        if (!behaviour->m_awoken) {
            behaviour->m_awoken = true;
            Guard(behaviour, "Awake", [&] { behaviour->Awake(); });
            if (!behaviour->IsAlive()) continue;
        }
        // Awake reaches disabled behaviours too, but OnEnable only enabled ones. The delivered
        // flag skips a behaviour that was already enabled from within a callback.
        if (behaviour->m_enabled && !behaviour->m_enabledDelivered && object->m_activeInHierarchy) {
            EnableBehaviour(behaviour);
        }
    }
}

// Recomputes the effective active state from the parent's state, the object's own flag and
// m_woken, then passes the result down. An unchanged result ends the walk, because the
// descendants' inputs from above have not changed either.
void World::PropagateActive(GameObject* object, bool parentActive) {
    if (!object->IsAlive() || object->m_template) return;
    const bool active = parentActive && object->m_activeSelf && object->m_woken;
    if (active == object->m_activeInHierarchy) return;
    object->m_activeInHierarchy = active;
    if (active) {
        Wake(object);
    } else {
        for (size_t i = 0; i < object->m_components.size(); ++i) {
            Component* component = object->m_components[i].get();
            if (!component || !component->IsAlive() || !component->m_isBehaviour) continue;
            auto* behaviour = static_cast<Behaviour*>(component);
            DisableBehaviour(behaviour);
            // Deactivating an object stops its routines; SetEnabled(false) alone does not.
            m_routines->StopAll(behaviour->RoutineHost());
        }
    }
    if (!object->IsAlive()) return;
    // A copy, because callbacks may reparent or destroy children during the walk. Each child is
    // checked again before use, and it gets the object's present state, which a callback may have
    // changed since it was computed above.
    std::vector<Transform*> children = object->m_transform->m_children;
    for (Transform* child : children) {
        if (child->IsAlive() && child->GetParent() == object->m_transform) {
            PropagateActive(child->GetGameObject(), object->m_activeInHierarchy);
        }
    }
}

void World::RefreshActive(GameObject* object) {
    Transform* parent = object->m_transform->GetParent();
    PropagateActive(object, parent ? parent->GetGameObject()->m_activeInHierarchy : true);
}

void World::WakeTree(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The whole tree is marked before the first callback, because an object still unmarked would
    // be left inactive when activation reaches it.
    for (GameObject* object : tree) object->m_woken = true;
    RefreshActive(root);
}

void World::SetActive(GameObject* object, bool active) {
    if (!object->IsAlive() || object->m_activeSelf == active) return;
    // Under an inactive parent only this flag changes and no callback runs; the flag takes effect
    // when the parent becomes active.
    object->m_activeSelf = active;
    RefreshActive(object);
}

void World::SetEnabled(Behaviour* behaviour, bool enabled) {
    if (behaviour->m_enabled == enabled) return;
    // Stored even when nothing can be delivered yet: Wake reads it once the object becomes active.
    behaviour->m_enabled = enabled;
    GameObject* object = behaviour->GetGameObject();
    if (!behaviour->IsAlive() || !behaviour->m_awoken || !object->m_activeInHierarchy) return;
    if (enabled) {
        EnableBehaviour(behaviour);
    } else {
        DisableBehaviour(behaviour);
    }
}

// Delivers OnEnable once per enabled period; m_enabledDelivered keeps it paired with OnDisable. A
// behaviour that has started rejoins the update lists at once, while a new one is queued for Start
// and joins them afterwards.
void World::EnableBehaviour(Behaviour* behaviour) {
    if (behaviour->m_enabledDelivered) return;
    behaviour->m_enabledDelivered = true;
    Guard(behaviour, "OnEnable", [&] { behaviour->OnEnable(); });
    if (!behaviour->IsAlive() || !behaviour->m_enabledDelivered) return;
    if (behaviour->m_started) {
        AddToLists(behaviour);
    } else if (!behaviour->m_startPending) {
        behaviour->m_startPending = true;
        m_pendingStarts.push_back({behaviour->GetId(), behaviour, behaviour->GetTypeRecord().executionOrder});
    }
}

void World::DisableBehaviour(Behaviour* behaviour) {
    if (!behaviour->m_enabledDelivered) return;
    behaviour->m_enabledDelivered = false;
    // Leaves the lists before OnDisable runs, so an exception or a destroy in the callback cannot
    // leave it scheduled.
    RemoveFromLists(behaviour);
    Guard(behaviour, "OnDisable", [&] { behaviour->OnDisable(); });
}

void World::AddToLists(Behaviour* behaviour) {
    if (behaviour->m_callbacks & Behaviour::CALLS_UPDATE) m_update.Add(behaviour);
    if (behaviour->m_callbacks & Behaviour::CALLS_LATE_UPDATE) m_lateUpdate.Add(behaviour);
    if (behaviour->m_callbacks & Behaviour::CALLS_FIXED_UPDATE) m_fixedUpdate.Add(behaviour);
}

// Tries all three lists whatever the callback bits say, since a bit may have been cleared after
// the behaviour was added.
void World::RemoveFromLists(Behaviour* behaviour) {
    m_update.Remove(behaviour);
    m_lateUpdate.Remove(behaviour);
    m_fixedUpdate.Remove(behaviour);
}

// ---------------------------------------------------------------- frame passes

void World::RunPendingStarts() {
    if (m_pendingStarts.empty()) return;
    // Behaviours created by these Starts wait for the next start point.
    std::vector<PendingStart> batch;
    // Taking the queue first lets Start callbacks append to m_pendingStarts without disturbing the
    // loop. The stable sort keeps queue order among equals: orders 0, -5, 0 run as -5, then the
    // two zeros as queued.
    batch.swap(m_pendingStarts);
    // The order was taken when the entry was made: an entry may name a behaviour destroyed since.
    std::stable_sort(batch.begin(), batch.end(),
                     [](const PendingStart& a, const PendingStart& b) { return a.order < b.order; });
    for (const PendingStart& entry : batch) {
        // The id is tested before the pointer is touched, because the behaviour's memory may
        // already be freed.
        if (!ObjectTable::IsLive(entry.id)) continue;
        Behaviour* behaviour = entry.behaviour;
        behaviour->m_startPending = false;
        // A behaviour disabled while waiting loses its entry here; with m_startPending cleared,
        // the next enable queues it again.
        if (behaviour->m_started || !behaviour->m_enabledDelivered) continue;
        // Set before the call, so disabling and enabling inside Start does not queue a second
        // Start.
        behaviour->m_started = true;
        Guard(behaviour, "Start", [&] { behaviour->Start(); });
        if (behaviour->IsAlive() && behaviour->m_enabledDelivered) AddToLists(behaviour);
    }
}

void World::RunFixedUpdate() {
    m_fixedUpdate.ForEach([this](Behaviour* b) {
        Guard(b, "FixedUpdate", [b] { b->FixedUpdate(); });
        // A behaviour whose bit is clear after the call is dropped from later passes. Reading the
        // bit works even if the callback destroyed the behaviour, because its memory waits in the
        // graveyard.
        if (!(b->m_callbacks & Behaviour::CALLS_FIXED_UPDATE)) m_fixedUpdate.Remove(b);
    });
}

void World::RunUpdate() {
    m_update.ForEach([this](Behaviour* b) {
        Guard(b, "Update", [b] { b->Update(); });
        if (!(b->m_callbacks & Behaviour::CALLS_UPDATE)) m_update.Remove(b);
    });
}

void World::RunLateUpdate() {
    m_lateUpdate.ForEach([this](Behaviour* b) {
        Guard(b, "LateUpdate", [b] { b->LateUpdate(); });
        if (!(b->m_callbacks & Behaviour::CALLS_LATE_UPDATE)) m_lateUpdate.Remove(b);
    });
}

void World::AddSystem(FrameSystem* system, int order) {
    // Adding a system again moves it to its new order instead of listing it twice.
    RemoveSystem(system);
    size_t at = 0;
    while (at < m_systems.size() && m_systemOrders[at] <= order) ++at;
    // Goes after existing systems of equal order: adding 10 to orders 0, 10, 10, 20 inserts at
    // index 3. Both vectors must change together, as they are matched by index.
    m_systems.insert(m_systems.begin() + static_cast<long>(at), system);
    m_systemOrders.insert(m_systemOrders.begin() + static_cast<long>(at), order);
}

void World::RemoveSystem(FrameSystem* system) {
    for (size_t i = 0; i < m_systems.size(); ++i) {
        if (m_systems[i] == system) {
            m_systems.erase(m_systems.begin() + static_cast<long>(i));
            m_systemOrders.erase(m_systemOrders.begin() + static_cast<long>(i));
            return;
        }
    }
}

// ---------------------------------------------------------------- destruction

void World::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // Written as a negation so that NaN, like a negative delay, becomes zero.
    if (!(delay > 0.0f)) delay = 0.0f;
    m_pendingDestroys.push_back({object->GetId(), m_time.time + delay});
}

void World::CompleteDestroys() {
    // Destroys requested by OnDestroy callbacks of this step complete in this step too.
    for (int round = 0; round < 16 && !m_pendingDestroys.empty(); ++round) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& entry : m_pendingDestroys) {
            (entry.due <= m_time.time ? due : later).push_back(entry);
        }
        if (due.empty()) break;
        // Entries not yet due go back before any callback runs, so new requests are appended to
        // them. At time 10, an entry due at 12.5 stays and one due at 10 is destroyed.
        m_pendingDestroys.swap(later);
        for (const PendingDestroy& entry : due) {
            if (Object* object = m_objects.Find(entry.id)) DestroyImmediate(object);
        }
    }
    FreeGraveyard();
}

// Runs callbacks and retires the object before returning, though its memory lasts until
// FreeGraveyard. A Transform is refused because its game object relies on having one.
void World::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyObjectNow(gameObject);
        return;
    }
    auto* component = static_cast<Component*>(object);
    if (component == component->GetGameObject()->GetTransform()) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its game object ('" +
                   component->GetName() + "')");
        return;
    }
    DestroyComponentNow(component);
}

// Lists parents before their children, which sets the callback order in DestroyObjectNow and
// covers live children only.
void World::CollectTree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->m_transform->m_children) {
        if (child->IsAlive()) CollectTree(child->GetGameObject(), out);
    }
}

void World::DestroyObjectNow(GameObject* root) {
    // Marking the whole tree stops a callback from starting a second destruction of any object in
    // it.
    if (root->m_destroying) return;
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* object : tree) object->m_destroying = true;
    // The whole tree is disabled before the first OnDestroy. Inactive objects are skipped because
    // their behaviours were disabled when they became inactive.
    for (GameObject* object : tree) {
        if (!object->m_activeInHierarchy) continue;
        // Cleared before the callbacks, so SetEnabled called from OnDisable cannot deliver a new
        // OnEnable.
        object->m_activeInHierarchy = false;
        for (size_t i = 0; i < object->m_components.size(); ++i) {
            Component* component = object->m_components[i].get();
            if (component && component->IsAlive() && component->m_isBehaviour) {
                DisableBehaviour(static_cast<Behaviour*>(component));
            }
        }
    }
    for (GameObject* object : tree) {
        for (size_t i = 0; i < object->m_components.size(); ++i) {
            Component* component = object->m_components[i].get();
            if (!component || !component->IsAlive() || !component->m_isBehaviour) continue;
            auto* behaviour = static_cast<Behaviour*>(component);
            m_routines->StopAll(behaviour->RoutineHost());
            // A behaviour that never received Awake gets no OnDestroy either.
            if (behaviour->m_awoken) Guard(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        }
    }
    // Detach the tree from its parent (or scene) so nothing reaches it any more.
    Transform* parent = root->m_transform->GetParent();
    root->m_transform->DetachFromParent();
    if (!parent && !root->m_template) m_scenes->RemoveRoot(root);
    // Components are retired before their object and then travel to the graveyard inside it, since
    // the object owns them.
    for (GameObject* object : tree) {
        for (auto& component : object->m_components) {
            if (component && component->IsAlive()) Retire(component.get());
        }
        Retire(object);
        const uint32_t index = object->GetId().index;
        if (index < m_owned.size() && m_owned[index].get() == object) {
            m_graveyard.push_back(std::move(m_owned[index]));
        }
    }
    if (parent && parent->IsAlive()) parent->NotifyChildrenChanged();
}

void World::DestroyComponentNow(Component* component) {
    GameObject* object = component->GetGameObject();
    if (component->m_isBehaviour) {
        auto* behaviour = static_cast<Behaviour*>(component);
        DisableBehaviour(behaviour);
        m_routines->StopAll(behaviour->RoutineHost());
        // OnDisable may itself have destroyed this component or its object; the rest has then been
        // done.
        if (!component->IsAlive()) return;
        if (behaviour->m_awoken) Guard(behaviour, "OnDestroy", [&] { behaviour->OnDestroy(); });
        if (!component->IsAlive()) return;
    }
    Retire(component);
    for (auto& owned : object->m_components) {
        if (owned.get() == component) {
            // Moving the pointer out leaves an empty slot, so index loops further up the stack
            // keep their positions. FreeGraveyard closes the gap later.
            m_graveyard.push_back(std::move(owned));
            m_needsCompaction.push_back(object->GetId());
            break;
        }
    }
}

// Marks the object dead and releases its id without running callbacks; callers deliver those
// first. Repeated calls do nothing.
void World::Retire(Object* object) {
    if (object->m_destroyed) return;
    object->m_destroyed = true;
    object->m_life->store(false, std::memory_order_release);
    if (auto* component = dynamic_cast<Component*>(object); component && component->m_isBehaviour) {
        auto* behaviour = static_cast<Behaviour*>(component);
        RemoveFromLists(behaviour);
        behaviour->m_enabledDelivered = false;
    }
    m_objects.Release(object->GetId());
}

// Erasing empty slots shifts the later components and the dead lose their memory here, so this
// must not run while a loop over components or a callback of a dead object is still on the stack.
void World::FreeGraveyard() {
    for (ObjectId id : m_needsCompaction) {
        // Looked up by id, because the object may have been destroyed after it was listed.
        if (auto* object = dynamic_cast<GameObject*>(m_objects.Find(id))) {
            std::erase_if(object->m_components, [](const std::unique_ptr<Component>& c) { return !c; });
        }
    }
    m_needsCompaction.clear();
    // Freeing may run destructors that destroy more; loop until quiet.
    while (!m_graveyard.empty()) {
        // Destructors may add to m_graveyard, so the batch is freed from a separate vector.
        std::vector<std::unique_ptr<Object>> dead;
        dead.swap(m_graveyard);
        dead.clear();
    }
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (!gameObject) gameObject = static_cast<Component*>(object)->GetGameObject();
    // A child stays where it is; its root becomes persistent.
    Transform* root = gameObject->GetTransform()->GetRoot();
    m_scenes->MakePersistent(root->GetGameObject());
}

// ---------------------------------------------------------------- lookups

std::vector<GameObject*> World::LiveGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& owned : m_owned) {
        if (owned && owned->IsAlive()) out.push_back(owned.get());
    }
    return out;
}

// Finds inactive objects too. When several share the name, the one with the lowest id index wins.
GameObject* World::FindGameObject(std::string_view name) const {
    for (const auto& owned : m_owned) {
        if (owned && owned->IsAlive() && !owned->m_template && owned->m_name == name) return owned.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- messages

void World::PostMessage(std::string objectName, std::string method, std::string argument) {
    std::lock_guard lock(m_messageMutex);
    m_messages.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void World::DeliverMessages() {
    std::vector<Message> messages;
    {
        // The lock is released before handlers run, so a handler may post without deadlocking; its
        // message waits for the next delivery.
        std::lock_guard lock(m_messageMutex);
        messages.swap(m_messages);
    }
    for (const Message& message : messages) {
        GameObject* target = FindGameObject(message.object);
        if (!target) {
            Log::Warning("message '" + message.method + "' dropped: no object named '" + message.object +
                         "'");
            continue;
        }
        bool delivered = false;
        for (Component* component : target->Components()) {
            const MethodRecord* method = component->GetTypeRecord().FindMethod(message.method);
            if (!method) continue;
            delivered = true;
            const Behaviour* behaviour =
                component->m_isBehaviour ? static_cast<Behaviour*>(component) : nullptr;
            void* self = component->GetTypeRecord().fromComponent(component);
            // Only the first component with the method receives the message. Leaving the loop
            // right after the call also avoids walking a component list the handler may have
            // changed.
            Guard(behaviour, message.method.c_str(), [&] {
                if (method->takesArgument) {
                    // The argument is always passed as a std::string, whatever the method's
                    // recorded argument type.
                    method->call(self, std::any(message.argument));
                } else {
                    method->call(self, std::any());
                }
            });
            break;
        }
        if (!delivered) {
            Log::Warning("message '" + message.method + "' dropped: object '" + message.object +
                         "' has no such method");
        }
    }
}

// ---------------------------------------------------------------- application

namespace {
template <class F>
void ForEachLiveBehaviour(World& world, F&& call) {
    // An object destroyed by an earlier call is still allocated in the graveyard, so it can be
    // tested and skipped here.
    for (Object* object : world.Objects().Snapshot()) {
        auto* behaviour = dynamic_cast<Behaviour*>(object);
        if (behaviour && behaviour->IsAlive() && !behaviour->GetGameObject()->IsTemplate()) call(behaviour);
    }
}
}  // namespace

void World::SendApplicationPause(bool paused) {
    ForEachLiveBehaviour(*this, [&](Behaviour* b) {
        if (b->IsActiveAndEnabled()) Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    });
}

void World::SendApplicationFocus(bool focused) {
    ForEachLiveBehaviour(*this, [&](Behaviour* b) {
        if (b->IsActiveAndEnabled()) Guard(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    });
}

// Ends the world in a fixed order: quit callbacks, objects, queues and routines, systems, then
// services. The flag makes the destructor's call do nothing if shutdown has already run.
void World::Shutdown() {
    if (m_shutDown) return;
    m_shutDown = true;
    ForEachLiveBehaviour(*this, [&](Behaviour* b) {
        // Quit reaches disabled behaviours too, unlike pause and focus, as long as they have had
        // their Awake.
        if (b->m_awoken && b->GetGameObject()->IsAlive())
            Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    });
    m_quitting = true;
    // OnDestroy callbacks may create objects, so the sweep repeats, at most 16 times.
    for (int round = 0; round < 16; ++round) {
        std::vector<GameObject*> all = LiveGameObjects();
        if (all.empty()) break;
        for (GameObject* object : all) {
            // Destroying a root takes its children along. The list may name objects already
            // destroyed in this round, which stay readable until FreeGraveyard below.
            if (object->IsAlive() && !object->GetTransform()->GetParent()) DestroyObjectNow(object);
        }
        FreeGraveyard();
    }
    m_pendingDestroys.clear();
    m_pendingStarts.clear();
    m_routines->Clear();
    // Iterates over a copy, because a system may remove itself during its own Shutdown.
    for (FrameSystem* system : std::vector<FrameSystem*>(m_systems)) system->Shutdown();
    m_systems.clear();
    m_systemOrders.clear();
    FreeGraveyard();
    // Services go last, newest first: objects' OnDestroy above may still have used them.
    while (!m_services.empty()) m_services.pop_back();
}

void World::ReportCallbackError(const Behaviour* behaviour, const char* callback, const char* what) {
    // Without a behaviour the message names the engine as the source.
    std::string where =
        behaviour ? behaviour->GetTypeRecord().name + " on '" + behaviour->GetName() + "'" : "engine";
    Log::Error(std::string(callback) + " of " + where + " failed: " + what);
}

}  // namespace engine
