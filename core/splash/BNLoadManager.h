#pragma once
#include <vector>

#include "core/facade/services/ILoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class World;
}

namespace BNGameCore {

// The registry of what is still loading at start-up (the splash, the settings wait). With a
// loading-screen template and a root canvas it shows the loading screen, with the settings wait on
// it, and removes it when the last registered object unregisters; each time the registry empties it
// raises BNLoadEvents::LoadScreenClosedEvent. Registrations are by identity.
class BNLoadManager : public BNCore::ILoadManager {
public:
    // Lets the boot make this service (a maker for ILoadManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    void Initialise(BNCore::GameCoreInterface* gameCoreInterface, engine::GameObject* canvasObject) override;
    void RegisterObject(const void* objectReference) override { AddObject(objectReference); }
    void UnregisterObject(const void* objectReference) override;

    // Adds an object not yet listed.
    void AddObject(const void* objectReference);
    bool IsRegistered(const void* objectReference) const;
    engine::GameObject* GetLoadScreen() const { return m_loadScreen.Get(); }

private:
    std::vector<const void*> m_objectsRegistered;
    engine::Ref<engine::GameObject> m_loadScreen;
};

}  // namespace BNGameCore
