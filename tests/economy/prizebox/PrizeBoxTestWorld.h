#pragma once
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IGameSettingsManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/uianimator/UIAnimatorTypes.h"
#include "economy/EconomyTypes.h"
#include "economy/bank/BankGameplayHook.h"
#include "economy/bank/LocalBank.h"
#include "economy/cosmetics/CosmeticsTypes.h"
#include "economy/customisation/CustomisationTypes.h"
#include "economy/prizebox/PrizeBoxTypes.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "settings/remote/GameSettingsRecords.h"
#include "tests/economy/support/EconomyTestWorld.h"
#include "tests/support/TestWorld.h"

// A settings document the test fills in.
class PrizeBoxSettingsDocument final : public BNCore::IGameSettingsManager {
public:
    void Initialise(BNCore::GameSettingsInterface*) override {}
    BNGameSettings::GameSettings* GetGameSettings() const override { return m_document.get(); }
    void DoOnApplicationPause(bool) override {}
    std::shared_ptr<BNGameSettings::GameSettings> m_document =
        std::make_shared<BNGameSettings::GameSettings>();
};

// Save buckets, a bank, a root canvas the popups open under and a remote settings document with
// prize-box settings, over the economy's types.
class PrizeBoxTestWorld : public TestWorld {
protected:
    using Settings = BNGameSettings::GameSettings;
    inline static engine::Event<> s_gameStarted;

    PrizeBoxTestWorld() {
        engine::RegisterAnimTypes();
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        BNCore::RegisterUIAnimatorTypes();
        BNCore::RegisterBrenloTypes();
        RegisterEconomyTypes();
        RegisterCustomisationTypes();
        RegisterCosmeticsTypes();
        RegisterPrizeBoxTypes();
        BankGameplayHook::SetGameStartedEvent(&s_gameStarted);

        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);

        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_uiHook = engine::GameObject::Create("CoreUIInterface")->AddComponent<BNCore::CoreUIInterface>();
        m_uiHook->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_uiHook);

        BNCore::CoreServices services;
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.coreUI = coreUI;
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        facade.InitialiseGameCoreUmbrella({}, m_progress);
        facade.InitialiseGameSettingsUmbrella(m_settings);
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
    }
    ~PrizeBoxTestWorld() override { BankGameplayHook::SetGameStartedEvent(nullptr); }

    Settings::PrizeBoxSettings& PrizeSettings() {
        auto& gameplay = m_settings->m_document->gameplaySettings;
        if (!gameplay) gameplay = std::make_shared<Settings::GameplaySettings>();
        if (!gameplay->prizeBoxSettings)
            gameplay->prizeBoxSettings = std::make_shared<Settings::PrizeBoxSettings>();
        return *gameplay->prizeBoxSettings;
    }

    // Copies a shipped file (a path under assets/) into this test's assets folder.
    void CopyShipped(const std::string& path) {
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_NE(root, nullptr);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }

    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_uiHook = nullptr;
    LocalBank* m_bank = nullptr;
    std::shared_ptr<FixedProgress> m_progress = std::make_shared<FixedProgress>();
    std::shared_ptr<PrizeBoxSettingsDocument> m_settings = std::make_shared<PrizeBoxSettingsDocument>();
};
