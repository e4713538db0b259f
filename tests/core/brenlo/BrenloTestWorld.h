#pragma once
#include <memory>

#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tests/support/TestWorld.h"

// A world whose facade holds a save manager set up with the game's buckets, as after the boot.
class BrenloTestWorld : public TestWorld {
protected:
    BrenloTestWorld() {
        BNCore::RegisterBrenloTypes();
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        m_hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(m_hook);
        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
    }

    // A new manager over the same preferences store, as at the next start.
    std::unique_ptr<BNCore::SaveDataManager> Restart() {
        auto save = std::make_unique<BNCore::SaveDataManager>();
        save->Initialise(m_hook);
        return save;
    }

private:
    BNCore::ProjectSaveDataInterface* m_hook = nullptr;
};
