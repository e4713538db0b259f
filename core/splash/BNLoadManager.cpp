/*
 * Keeps a list of the addresses of objects still loading and ties the loading screen to it.
 * Initialise puts the screen up or, lacking a template, canvas or instance, asks for the tracking
 * request instead. Registering fills the list, and the removal that empties it destroys the screen
 * and announces the close. The addresses are compared but not dereferenced here.
 */
#include "core/splash/BNLoadManager.h"

#include <algorithm>
#include <memory>

#include "core/boot/BootFactories.h"
#include "core/boot/GameCoreInterface.h"
#include "core/events/BNLoadEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/Umbrella.h"
#include "core/splash/BNLoadGameSettings.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace BNGameCore {

void BNLoadManager::RegisterWithBoot(engine::World& world) {
    world.Service<BNCore::BootFactories>().Register<BNCore::ILoadManager>(
        [] { return std::make_shared<BNLoadManager>(); });
}

void BNLoadManager::Initialise(BNCore::GameCoreInterface* gameCoreInterface,
                               engine::GameObject* canvasObject) {
    engine::GameObject* prefab = gameCoreInterface ? gameCoreInterface->GetLoadingScreenPrefab() : nullptr;
    if (prefab && canvasObject) {
        engine::GameObject* screen = engine::Instantiate(prefab, canvasObject->GetTransform());
        if (screen) {
            screen->AddComponent<BNLoadGameSettings>();
            // Persisting a child persists its root: the canvas goes on into the main scene with it.
            engine::Object::DontDestroyOnLoad(screen);
            m_loadScreen = screen;
            return;
        }
    }
    // No settings wait: the tracking request is the only thing left to ask at start-up.
    if (BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core()) core->TryShowIDFAPopUp({});
}

void BNLoadManager::AddObject(const void* objectReference) {
    // A second registration of the same address is dropped, so one UnregisterObject undoes any
    // number of them.
    if (!objectReference || IsRegistered(objectReference)) return;
    m_objectsRegistered.push_back(objectReference);
}

bool BNLoadManager::IsRegistered(const void* objectReference) const {
    return std::find(m_objectsRegistered.begin(), m_objectsRegistered.end(), objectReference) !=
           m_objectsRegistered.end();
}

void BNLoadManager::UnregisterObject(const void* objectReference) {
    const auto found = std::find(m_objectsRegistered.begin(), m_objectsRegistered.end(), objectReference);
    // An unknown address leaves here, before the empty check, so unregistering twice can't raise
    // the closed event a second time.
    if (found == m_objectsRegistered.end()) return;
    m_objectsRegistered.erase(found);
    if (!m_objectsRegistered.empty()) return;
    if (engine::GameObject* screen = m_loadScreen.Get()) engine::Object::Destroy(screen);
    // Cleared before the event, so a listener that calls GetLoadScreen gets null.
    m_loadScreen = nullptr;
    BNLoadEvents::SendLoadScreenClosedEvent();
}

}  // namespace BNGameCore
