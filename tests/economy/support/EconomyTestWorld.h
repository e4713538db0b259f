#pragma once
#include <memory>
#include <string>

#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IProgressManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "economy/EconomyTypes.h"
#include "economy/bank/BankGameplayHook.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "tests/economy/support/RecordingAnalytics.h"
#include "tests/support/TestWorld.h"

// The level and stage as a test sets them.
class FixedProgress final : public BNCore::IProgressManager {
public:
    int GetCurrentLevel() const override { return m_level; }
    int GetCurrentStage() const override { return m_stage; }
    void StartStage(int) override {}
    bool CompleteStage(int, int, int) override { return false; }
    void FailStage(int, int) override {}
    void OverrideLevel(int level) override { m_level = level; }
    void OverrideStage(int stage) override { m_stage = stage; }

    int m_level = 0;
    int m_stage = 0;
};

// A world booted as the game boots it for the economy: save buckets, a settable progress manager
// and a recording analytics manager in the facade, the economy's types registered and the game
// start announced by the test's own event.
class EconomyTestWorld : public TestWorld {
protected:
    inline static engine::Event<> s_gameStarted;

    EconomyTestWorld() {
        BNCore::RegisterBrenloTypes();
        RegisterEconomyTypes();
        BankGameplayHook::SetGameStartedEvent(&s_gameStarted);
        Boot(World());
    }
    ~EconomyTestWorld() override { BankGameplayHook::SetGameStartedEvent(nullptr); }

    // The boot's part in `world`: the save manager over this test's preferences store, the progress
    // manager and the analytics manager.
    void Boot(engine::World& world) {
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = world.Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        facade.InitialiseGameCoreUmbrella({}, m_progress);
        facade.InitialiseAnalyticsUmbrella(m_analytics);
    }

    // Writes every changed bucket, as the app does when it pauses or quits.
    static void SaveAll() { BNCore::Umbrella::Instance().Core()->SaveBucketData(); }

    std::shared_ptr<FixedProgress> m_progress = std::make_shared<FixedProgress>();
    std::shared_ptr<RecordingAnalytics> m_analytics = std::make_shared<RecordingAnalytics>();
};
