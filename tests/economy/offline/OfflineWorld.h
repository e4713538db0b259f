/*
 * Connects real save, UI, bank and upgrade objects to a test clock, with fixed progress and
 * recorded analytics around them. A test registers a rate, sends the app away and looks up the
 * popup that results; time passes only on the clock, with no real waiting. The constructor works
 * in order: type registration, the game-started event and the clock, the services, and last the
 * bank and the managers. The destructor takes back the two global settings made on the way.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "economy/EconomyTypes.h"
#include "economy/bank/BankGameplayHook.h"
#include "economy/bank/LocalBank.h"
#include "economy/offline/OfflineEarningsManager.h"
#include "economy/offline/OfflineEarningsPopUp.h"
#include "economy/offline/OfflineTypes.h"
#include "economy/upgrades/UpgradeManager.h"
#include "platform/anim/AnimTypes.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/WallClock.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "tests/economy/offline/InteractionRecorder.h"
#include "tests/economy/support/EconomyTestWorld.h"
#include "tests/support/TestWorld.h"

// A world booted for offline earnings: save buckets, the core UI over a root canvas (which a test
// can take away), a bank, a pinned wall clock, and the upgrade manager's object carrying the
// offline-earnings manager, with a rate upgrade "offline_rate" whose value is the rate per minute.
class OfflineWorld : public TestWorld {
protected:
    static constexpr const char* RATE = "offline_rate";
    static constexpr int64_t START_MS = 1'700'000'000'000;
    // The hook is given the address of this event, so it is static and outlives each world; inline
    // lets the header define it.
    inline static engine::Event<> s_gameStarted;

    OfflineWorld() {
        BNCore::RegisterBrenloTypes();
        RegisterEconomyTypes();
        engine::RegisterAnimTypes();
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        RegisterOfflineTypes();
        BankGameplayHook::SetGameStartedEvent(&s_gameStarted);
        // Installed before Boot, so the objects created from here on see the test time from the
        // start.
        engine::WallClock::Install(m_clock);
        Boot();
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
        engine::GameObject* upgrades = engine::GameObject::Create("Upgrades");
        upgrades->AddComponent<UpgradeManager>();
        m_offline = upgrades->AddComponent<OfflineEarningsManager>();
    }
    ~OfflineWorld() override {
        // The hook and the wall clock are global, so both are put back for whichever test runs
        // next.
        BankGameplayHook::SetGameStartedEvent(nullptr);
        engine::WallClock::Reset();
    }

    // The short registration of a rate of `rate` per minute, configured.
    void RegisterRate(float rate) {
        // Passes no record and so no time limits. The manager's own then apply, which the tests
        // see as a minimum of 60 s and a cap of 7200 s.
        m_offline->RegisterOfflineEarnings(RATE, RateData(rate), 0);
        m_offline->Configure();
    }
    static std::shared_ptr<UpgradeData> RateData(float rate) {
        auto data = std::make_shared<UpgradeData>();
        UpgradeValue value;
        value.initialValue = rate;
        data->SetUpgradeValueObject(value);
        return data;
    }

    // The app goes away for `seconds` and comes back.
    void Away(int64_t seconds) {
        // The order matters: the pause stamps the current time, and the resume measures against
        // it. The clock takes milliseconds, so Away(600) moves it by 600,000 between the two.
        World().SendApplicationPause(true);
        m_clock->Advance(seconds * 1000);
        World().SendApplicationPause(false);
    }
    // Null when there is none. A popup that has been collected is still found while its outro
    // plays.
    OfflineEarningsPopUp* OpenPopup() { return World().FindObjectOfType<OfflineEarningsPopUp>(); }
    void TakeCanvasAway() { m_ui->SetCanvas(nullptr); }
    // Restores the canvas made in Boot, which stays alive while the UI does without it.
    void GiveCanvasBack() { m_ui->SetCanvas(m_canvas); }

    // These three are initialised before the constructor body runs, which installs the clock and
    // hands the other two to the facade.
    std::shared_ptr<engine::TestClock> m_clock = std::make_shared<engine::TestClock>(START_MS);
    std::shared_ptr<FixedProgress> m_progress = std::make_shared<FixedProgress>();
    std::shared_ptr<InteractionRecorder> m_analytics = std::make_shared<InteractionRecorder>();
    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_ui = nullptr;
    LocalBank* m_bank = nullptr;
    OfflineEarningsManager* m_offline = nullptr;

private:
    void Boot() {
        engine::GameObject* boot = engine::GameObject::Create("Boot");
        engine::Object::DontDestroyOnLoad(boot);
        auto* hook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(hook);
        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        m_ui = engine::GameObject::Create("CoreUIInterface")->AddComponent<BNCore::CoreUIInterface>();
        // The UI gets its canvas before CoreUI is initialised with it.
        m_ui->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(m_ui);
        BNCore::CoreServices services;
        // The save manager comes from the world, so the facade only borrows it; the core UI is
        // handed over as a shared pointer.
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.coreUI = coreUI;
        BNCore::Umbrella& facade = BNCore::Umbrella::Instance();
        facade.InitialiseCoreUmbrella(services);
        facade.InitialiseGameCoreUmbrella({}, m_progress);
        facade.InitialiseAnalyticsUmbrella(m_analytics);
    }
};
