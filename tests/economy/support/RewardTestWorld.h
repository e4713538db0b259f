/*
 * Builds a fixture in which reward code runs against real save, UI and facade objects, while
 * settings, progress and analytics come from objects the test holds. The constructor registers the
 * types, initialises the save manager through a lasting hook object, sets up the canvas and UI
 * hook, and hands everything to the Umbrella singleton. A test then fills the settings through the
 * accessors that create records on demand, and copies shipped assets in before loading them. The
 * facade and the test share the same settings object, so later edits show at the next read through
 * GetGameSettings.
 */
#pragma once
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "backend/mapping/ServerRecord.h"
#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IGameSettingsManager.h"
#include "core/facade/services/IProgressManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "economy/EconomyTypes.h"
#include "economy/bank/BankGameplayHook.h"
#include "economy/cosmetics/CosmeticsTypes.h"
#include "economy/customisation/CustomisationTypes.h"
#include "economy/progressrewards/ProgressRewardsTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "settings/remote/GameSettingsRecords.h"
#include "tests/economy/support/EconomyTestWorld.h"
#include "tests/economy/support/RecordingAnalytics.h"
#include "tests/support/TestWorld.h"

// A settings document a test fills in.
class FixedGameSettings final : public BNCore::IGameSettingsManager {
public:
    void Initialise(BNCore::GameSettingsInterface*) override {}
    // The caller gets a bare pointer; m_document keeps the ownership, so the pointer lasts only as
    // long as that document is not replaced.
    BNGameSettings::GameSettings* GetGameSettings() const override { return m_document.get(); }
    void DoOnApplicationPause(bool) override {}

    std::shared_ptr<BNGameSettings::GameSettings> m_document =
        std::make_shared<BNGameSettings::GameSettings>();
};

// A world booted for the rewards: save buckets, a root canvas the popups open under, a recording
// analytics manager, a settings document the test fills, and every economy type registered.
class RewardTestWorld : public TestWorld {
protected:
    using Settings = BNGameSettings::GameSettings;
    // Being static, the event outlives every fixture instance, so the address given to
    // BankGameplayHook stays valid for the whole test.
    inline static engine::Event<> s_gameStarted;

    RewardTestWorld() {
        engine::RegisterAnimTypes();
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        BNCore::RegisterBrenloTypes();
        RegisterEconomyTypes();
        RegisterCustomisationTypes();
        RegisterCosmeticsTypes();
        RegisterProgressRewardsTypes();
        BankGameplayHook::SetGameStartedEvent(&s_gameStarted);

        engine::GameObject* boot = engine::GameObject::Create("Boot");
        // Keeps the object across scene loads, so the hook the save manager is initialised with
        // stays in place.
        engine::Object::DontDestroyOnLoad(boot);
        auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);

        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_uiHook = engine::GameObject::Create("CoreUIInterface")->AddComponent<BNCore::CoreUIInterface>();
        // The canvas is set before CoreUI is initialised, so CoreUI receives a hook that already
        // has one.
        m_uiHook->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_uiHook);

        BNCore::CoreServices services;
        // The world owns the save manager, so the facade gets a reference without ownership.
        // CoreUI is created here and is passed as a shared pointer instead, because the local one
        // ends with the constructor.
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.coreUI = coreUI;
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        // m_progress, m_analytics and m_settings have member initialisers, so they exist before
        // this body runs.
        facade.InitialiseGameCoreUmbrella({}, m_progress);
        facade.InitialiseAnalyticsUmbrella(m_analytics);
        facade.InitialiseGameSettingsUmbrella(m_settings);
    }
    // Takes the event back from the hook, so that a later test does not inherit it.
    ~RewardTestWorld() override { BankGameplayHook::SetGameStartedEvent(nullptr); }

    // Creates the record at the first call and returns the same one afterwards, so a test can set
    // fields over several statements. Until some accessor is called, gameplaySettings stays as the
    // document was built.
    Settings::GameplaySettings& Gameplay() {
        auto& gameplay = m_settings->m_document->gameplaySettings;
        if (!gameplay) gameplay = std::make_shared<Settings::GameplaySettings>();
        return *gameplay;
    }
    // Goes through Gameplay(), so asking for this record also creates its parent.
    Settings::ProgressRewardSettings& ProgressSettings() {
        auto& record = Gameplay().progressRewardSettings;
        if (!record) record = std::make_shared<Settings::ProgressRewardSettings>();
        return *record;
    }
    Settings::CosmeticSettings& CosmeticSettings() {
        auto& record = Gameplay().cosmeticSettings;
        if (!record) record = std::make_shared<Settings::CosmeticSettings>();
        return *record;
    }

    // Copies a shipped file (a path under assets/) into this test's assets folder.
    void CopyShipped(const std::string& path) {
        // The ASSERT macros leave only this function: a missing variable or file marks the test as
        // failed, but the calling test body carries on.
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_NE(root, nullptr);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        // Copying the raw buffer of a binary stream leaves line endings as they are. An empty file
        // yields an empty string.
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }
    // A shipped popup template with the animator controller it uses.
    void CopyShippedPopup(const std::string& name) {
        CopyShipped("Resources/Anim/PopUpSettings.controller.json");
        CopyShipped("Resources/Prefabs/Popups/" + name + ".prefab.json");
    }

    // Takes the root canvas away, as before a scene has registered one.
    void RemoveRootCanvas() { engine::Object::DestroyImmediate(m_canvas->GetGameObject()); }

    // Set by the constructor. RemoveRootCanvas destroys the object without resetting this pointer,
    // so do not use it after that call.
    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_uiHook = nullptr;
    std::shared_ptr<FixedProgress> m_progress = std::make_shared<FixedProgress>();
    std::shared_ptr<RecordingAnalytics> m_analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FixedGameSettings> m_settings = std::make_shared<FixedGameSettings>();
};
