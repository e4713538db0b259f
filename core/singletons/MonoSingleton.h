#pragma once
#include <string>
#include <type_traits>

#include "core/singletons/BaseBehaviour.h"
#include "core/singletons/FullTypeName.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldService.h"

namespace BNCore {

// Per engine world and per manager type: the one instance and whether its set-up ran.
template <class T>
class MonoSingletonState : public engine::WorldService {
public:
    explicit MonoSingletonState(engine::World&) {}
    engine::Ref<T> m_instance;
    bool m_isInitialized = false;
    // An abstract T was asked for before any concrete instance woke (reported once per world).
    bool m_reportedMissing = false;
};

// The base of a scene-wide manager: one instance per type (a subclass of T counts as a T), found
// among the active components of the loaded scenes or made on demand, surviving scene loads, with
// its set-up Init run once. A second component of the type is removed as soon as it is created (its
// object stays). Once the app is quitting no instance is made any more.
//
// An abstract T (the bank, whose concrete kind a scene chooses) is never made on demand: there is
// no sound default to pick, so Instance answers none, with one warning in the log per world, until a
// component of a concrete subclass wakes and registers itself.
//
// T derives from MonoSingleton<T>. A subclass that overrides Awake calls MonoSingleton<T>::Awake()
// first and stops when the component is no longer alive (it was the duplicate).
template <class T>
class MonoSingleton : public BaseBehaviour {
public:
    // The instance, found or made; none while the app quits and none exists.
    static T* Instance();
    static bool Exist();
    // Reading Instance to call it makes sure the instance exists.
    void Touch() {}
    // Made on demand rather than found in a scene.
    bool IsTemporaryInstance() const { return m_isTemporaryInstance; }
    // Nothing reads it; kept for subclasses that state their intent.
    virtual bool PerisistBetweenScenes() const { return false; }

protected:
    void Awake() override;
    virtual void Init() = 0;

private:
    static MonoSingletonState<T>* State(bool make);
    static void SetUpOnce(MonoSingletonState<T>& state, T* instance);

    bool m_isTemporaryInstance = false;
};

template <class T>
MonoSingletonState<T>* MonoSingleton<T>::State(bool make) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return make ? &world->Service<MonoSingletonState<T>>() : world->FindService<MonoSingletonState<T>>();
}

template <class T>
void MonoSingleton<T>::SetUpOnce(MonoSingletonState<T>& state, T* instance) {
    if (state.m_isInitialized) return;
    engine::Object::DontDestroyOnLoad(instance->GetGameObject());
    state.m_isInitialized = true;
    static_cast<MonoSingleton<T>*>(instance)->Init();
}

template <class T>
T* MonoSingleton<T>::Instance() {
    // While quitting nothing is made, the per-world state included.
    const bool quitting = engine::Application::IsQuitting();
    MonoSingletonState<T>* state = State(!quitting);
    if (!state) return nullptr;
    if (!state->m_instance && !quitting) {
        if (T* found = engine::World::Require().FindObjectOfType<T>()) {
            state->m_instance = found;
        } else if constexpr (std::is_abstract_v<T>) {
            if (!state->m_reportedMissing) {
                state->m_reportedMissing = true;
                engine::Log::Warning(
                    std::string(FullTypeName<T>()) +
                    ".Instance: no instance is awake and the type is abstract, so none is made");
            }
        } else {
            engine::GameObject* object = engine::GameObject::Create(FullTypeName<T>());
            // Its Awake (inside AddComponent) takes the instance and runs the set-up.
            T* made = object->AddComponent<T>();
            static_cast<MonoSingleton<T>*>(made)->m_isTemporaryInstance = true;
            state->m_instance = made;
        }
    }
    T* instance = state->m_instance.Get();
    if (instance) SetUpOnce(*state, instance);
    return instance;
}

template <class T>
bool MonoSingleton<T>::Exist() {
    MonoSingletonState<T>* state = State(false);
    return state && static_cast<bool>(state->m_instance);
}

template <class T>
void MonoSingleton<T>::Awake() {
    MonoSingletonState<T>* state = State(true);
    T* self = static_cast<T*>(this);
    if (!state->m_instance) {
        state->m_instance = self;
    } else if (state->m_instance.Get() != self) {
        engine::Object::DestroyImmediate(this);
        return;
    }
    SetUpOnce(*state, self);
}

}  // namespace BNCore
