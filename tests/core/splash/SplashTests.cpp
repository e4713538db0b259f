/*
 * Checks the boot sequence from splash popup to main scene, together with the wait for game
 * settings and the registry that keeps the loading screen up. Boot builds the services, MakeSplash
 * then adds the splash, and Step moves time on frame by frame while events feed the fixture's
 * counters. Settings, or the time-out of the wait, start the scene load; the popup's end lets it
 * activate; the loading screen closes when its last registered object leaves.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/boot/CoreUIInterface.h"
#include "core/boot/GameCoreInterface.h"
#include "core/events/BNLoadEvents.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/splash/BNLoadGameSettings.h"
#include "core/splash/BNLoadManager.h"
#include "core/splash/GameSettingsEvents.h"
#include "core/splash/SplashScreen.h"
#include "core/splash/SplashScreenUI.h"
#include "core/splash/SplashSettingsHooks.h"
#include "core/splash/SplashTypes.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/usestats/UseStatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

namespace {

using BNCore::SplashScreen;
using BNGameCore::BNLoadGameSettings;

// A splash that waits for a canvas completes once this scene's canvas registers, so the scene must
// hold one.
const char* const MAIN_SCENE = R"({"objects": [{"id": 1, "name": "MainCanvas", "components": [
    {"type": "Canvas"}, {"type": "BrenloCanvas", "fields": {"m_overrideCanvas": true}}]}]})";

// A boot world: the root canvas under a persistent parent, the core UI, the load manager, and
// (when asked) use statistics that have counted `boots` boots.
class SplashTest : public TestWorld {
protected:
    SplashTest() {
        engine::RegisterUiTypes();
        BNCore::RegisterCoreUITypes();
        BNCore::RegisterSplashTypes();
        // The shipped splash and loading-screen templates.
        for (const char* file :
             {"Prefabs/Popups/SplashScreen.prefab.json", "Prefabs/LoadingScreen.prefab.json"}) {
            // RH_ASSETS must be set and name the folder of the shipped assets; the two templates
            // are copied from there into the test's own asset folder, where Resources::Load finds
            // them under Prefabs/.
            std::ifstream in(std::string(std::getenv("RH_ASSETS")) + "/Resources/" + file);
            std::stringstream text;
            text << in.rdbuf();
            WriteAsset(std::string("Resources/") + file, text.str());
        }
        WriteAsset("Scenes/MainScene.scene.json", MAIN_SCENE);
        m_subs.push_back(BNCore::CoreEvents::OnSplashScreenCompleted.Subscribe(
            [this](bool fromSplash) { m_completed.push_back(fromSplash); }));
        m_subs.push_back(
            BNGameCore::BNLoadEvents::LoadScreenClosedEvent.Subscribe([this] { ++m_screenClosed; }));
        m_subs.push_back(BNLoadGameSettings::OnTimerRunOut.Subscribe([this] { ++m_runOut; }));
    }

    // Builds the world in dependency order: canvas and UI, then save data and statistics, then the
    // umbrella that is given these services, then the load manager. Without a canvas there is no
    // core UI, no loading screen and no settings wait. With boots at 0 there are no save data or
    // statistics services.
    void Boot(bool withCanvas, int boots = 0) {
        BNCore::CoreServices services;
        if (withCanvas) {
            engine::GameObject* ui = engine::GameObject::Create("UI");
            engine::GameObject* canvasObject = engine::GameObject::Create("RootCanvas", ui->GetTransform());
            m_canvas = canvasObject->AddComponent<engine::Canvas>();
            m_hook = engine::GameObject::Create("CoreUIInterface")->AddComponent<BNCore::CoreUIInterface>();
            engine::Object::DontDestroyOnLoad(m_hook->GetGameObject());
            m_hook->SetCanvas(m_canvas);
            auto coreUI = std::make_shared<BNCore::CoreUI>();
            coreUI->Initialise(m_hook);
            services.coreUI = coreUI;
        }
        if (boots > 0) {
            engine::GameObject* saveHost = engine::GameObject::Create("Save");
            engine::Object::DontDestroyOnLoad(saveHost);
            auto& save = World().Service<BNCore::SaveDataManager>();
            save.Initialise(saveHost->AddComponent<BNCore::ProjectSaveDataInterface>());
            services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
            std::shared_ptr<BNCore::UseStatsManager> stats;
            // Every round makes a new statistics manager over the same save data, so each
            // Initialise counts one more boot; two rounds leave a BootCount() of 2. The last
            // manager becomes the service.
            for (int boot = 0; boot < boots; ++boot) {
                stats = std::make_shared<BNCore::UseStatsManager>();
                stats->Initialise(&save);
            }
            services.useStatsManager = stats;
        }
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);
        m_loadManager = std::make_shared<BNGameCore::BNLoadManager>();
        BNCore::Umbrella::Instance().InitialiseGameCoreUmbrella(m_loadManager, nullptr);
        engine::GameObject* coreHook = engine::GameObject::Create("GameCore");
        auto* gameCore = coreHook->AddComponent<BNCore::GameCoreInterface>();
        if (withCanvas) SetLoadingScreen(*gameCore);
        m_loadManager->Initialise(gameCore, m_canvas ? m_canvas->GetGameObject() : nullptr);
    }

    void SetLoadingScreen(BNCore::GameCoreInterface& hook) {
        struct Access : BNCore::GameCoreInterface {
            static void Set(BNCore::GameCoreInterface& h, engine::GameObject* prefab) {
                static_cast<Access&>(h).m_loadingScreenPrefab = prefab;
            }
        };
        Access::Set(hook, engine::Resources::Load<engine::GameObject>("Prefabs/LoadingScreen"));
    }

    // The splash's fields are set through a prefab, so the choice about the canvas is in place
    // before Initialise runs. The host is kept across scene loads, since the splash must still run
    // after MainScene has replaced the boot scene.
    SplashScreen* MakeSplash(bool waitForCanvas = true) {
        WriteAsset(
            "Resources/Prefabs/SplashHost.prefab.json",
            std::string(R"({"id": 1, "name": "Boot", "components": [{"type": "SplashScreen", "fields": {
                       "m_splashScreenPrefab": {"asset": "Prefabs/Popups/SplashScreen"},
                       "m_waitForCanvasOverride": )") +
                (waitForCanvas ? "true" : "false") + "}}]}");
        engine::GameObject* host =
            engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/SplashHost"));
        engine::Object::DontDestroyOnLoad(host);
        auto* splash = host->GetComponent<SplashScreen>();
        splash->Initialise();
        return splash;
    }

    // Returns -1 when no popup is open, which no real alpha can be. The logo is taken as the
    // popup's second child, so a change of child order in the shipped template breaks this.
    float LogoAlpha() {
        auto* popup = World().FindObjectOfType<BNCore::SplashScreenUI>();
        if (!popup) return -1.0f;
        engine::Transform* logo = popup->GetGameObject()->GetTransform()->GetChild(1);
        return logo->GetGameObject()->GetComponent<engine::Image>()->GetColor().a;
    }
    bool MainSceneActive() { return engine::SceneManager::GetActiveScene().GetName() == "MainScene"; }
    // Frames of 1/60 s until the condition holds (at most `frames`); the frames stepped, or -1.
    int StepUntil(const std::function<bool()>& condition, int frames = 1000, double seconds = 1.0 / 60.0) {
        // Steps before it tests, so the result is at least 1 even if the condition held already; a
        // result above 0 means success.
        for (int frame = 1; frame <= frames; ++frame) {
            Step(1, seconds);
            if (condition()) return frame;
        }
        return -1;
    }

    // Null after Boot(false); Boot then hands the load manager no canvas object.
    engine::Canvas* m_canvas = nullptr;
    BNCore::CoreUIInterface* m_hook = nullptr;
    std::shared_ptr<BNGameCore::BNLoadManager> m_loadManager;
    std::vector<engine::Subscription> m_subs;
    std::vector<bool> m_completed;
    int m_screenClosed = 0;
    int m_runOut = 0;
};

}  // namespace

struct WaitCase {
    int boots;
    // In milliseconds: 1500 gives 90 frames of 1/60 s. Without a value no reader is installed.
    std::optional<int64_t> documentTimeout;
    // Length of one stepped frame in seconds; the wait counts at most 1/30 s of it.
    double frame;
    int frames;
};

class SettingsWait : public SplashTest, public ::testing::WithParamInterface<WaitCase> {};

// The reader is installed after Boot but before the first Step, which is early enough for the
// countdown to use it. A run-out reports false to the maker, meaning that no settings were
// received.
TEST_P(SettingsWait, LastsByBootCountInCappedUnscaledFrames) {
    const WaitCase& c = GetParam();
    Boot(true, c.boots);
    auto& hooks = World().Service<BNGameCore::SplashSettingsHooks>();
    if (c.documentTimeout)
        hooks.SetTimeoutReader([t = *c.documentTimeout] { return std::optional<int64_t>(t); });
    std::vector<bool> loaded;
    hooks.SetGameLoadedMaker([&loaded](int32_t, bool received) {
        loaded.push_back(received);
        return nullptr;
    });
    EXPECT_EQ(BNLoadGameSettings::BootCount(), c.boots);
    EXPECT_EQ(StepUntil([&] { return m_runOut > 0; }, 400, c.frame), c.frames);
    EXPECT_EQ(loaded, std::vector<bool>{false});
    EXPECT_GE(BNLoadGameSettings::LoadingStartTime(), 0);
    EXPECT_EQ(m_screenClosed, 1) << "the wait was the only registration";
    EXPECT_FALSE(m_loadManager->GetLoadScreen());
}

// The first case shows that a first boot ignores the document: 9000 ms would take 540 frames, yet
// 150 pass. In the second, one-second frames count as 1/30 s, so 2.5 s takes 75 of them. On a
// second boot the wait is 1 s, or 60 frames, unless the document gives another length.
INSTANTIATE_TEST_SUITE_P(Boots, SettingsWait,
                         ::testing::Values(WaitCase{1, 9000, 1.0 / 60.0, 150},  // first boot: 2.5 s
                                           WaitCase{1, std::nullopt, 1.0, 75},  // 1/30 s per long frame
                                           WaitCase{2, std::nullopt, 1.0 / 60.0, 60},
                                           WaitCase{2, 1500, 1.0 / 60.0, 90}));

// Timing matters here: settings arrive at 0.5 s, the popup still holds the scene back at 1.5 s,
// and the wait runs out at 2.5 s, 150 frames after Boot. stillLoading stays registered until the
// end, so the loading screen can close only then.
TEST_F(SplashTest, SettingsBeforeTheSplashEndsLoadAtOnceButActivateOnlyAfterThePopupCloses) {
    Boot(true, 1);
    std::vector<bool> loaded;
    World().Service<BNGameCore::SplashSettingsHooks>().SetGameLoadedMaker([&loaded](int32_t, bool received) {
        loaded.push_back(received);
        return nullptr;
    });
    int stillLoading = 0;  // something else keeps the loading screen up past 2.5 s
    m_loadManager->RegisterObject(&stillLoading);
    SplashScreen* splash = MakeSplash();
    Step(30);  // 0.5 s
    const float early = LogoAlpha();
    EXPECT_GT(early, 0.0f);
    EXPECT_FALSE(splash->SceneIsLoading());
    BNGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    EXPECT_TRUE(splash->SceneIsLoading());
    EXPECT_EQ(loaded, std::vector<bool>{true});
    Step(60);  // 1.5 s: the load is held at 0.9, the splash still runs
    EXPECT_FALSE(MainSceneActive());
    const float late = LogoAlpha();
    EXPECT_GT(late, early) << "the logo fades in along its curve";
    EXPECT_LT(late, 1.0f);
    EXPECT_FALSE(splash->SplashHasFinished());
    EXPECT_EQ(m_screenClosed, 0) << "the splash still holds the registry";

    const int frames = StepUntil([&] { return !m_completed.empty(); });
    ASSERT_GT(frames, 0);
    EXPECT_TRUE(splash->SplashHasFinished());
    EXPECT_TRUE(MainSceneActive());
    EXPECT_FALSE(World().FindObjectOfType<BNCore::SplashScreenUI>()) << "the popup closed";
    EXPECT_EQ(m_completed, std::vector<bool>{true}) << "raised when the main scene's canvas registered";

    // The wait's countdown was not stopped: while its screen lives it reports its time-out as well.
    ASSERT_GT(StepUntil([&] { return m_runOut > 0; }, 200), 0);
    // True came from the settings event and false from the later run-out; the second report does
    // not complete the splash again.
    EXPECT_EQ(loaded, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_completed.size(), 1u);
    EXPECT_EQ(m_screenClosed, 0);
    m_loadManager->UnregisterObject(&stillLoading);
    EXPECT_EQ(m_screenClosed, 1) << "the splash and the wait left before";
}

TEST_F(SplashTest, WithoutWaitingForTheCanvasTheSplashCompletesAtActivation) {
    Boot(true, 1);
    SplashScreen* splash = MakeSplash(false);
    // No settings are sent, so only the run-out of the wait can start the load.
    ASSERT_GT(StepUntil([&] { return m_runOut > 0; }), 0);
    EXPECT_TRUE(splash->SceneIsLoading()) << "the time-out counts as settings in hand";
    ASSERT_GT(StepUntil([&] { return !m_completed.empty(); }), 0);
    EXPECT_EQ(m_completed, std::vector<bool>{true});
}

TEST_F(SplashTest, ASplashPopupThatCannotBeShownCountsAsClosed) {
    Boot(false);
    SplashScreen* splash = MakeSplash(false);
    // Counting as closed is what lets the scene activate later: no popup exists whose end could
    // release it.
    EXPECT_TRUE(splash->SplashHasFinished());
    // No canvas: no settings wait either, so only a settings document moves the splash on.
    Step(300);
    // 300 frames are 5 s, twice the wait of a first boot, and still nothing has started the load.
    EXPECT_FALSE(splash->SceneIsLoading());
    BNGameSettings::GameSettingsEvents::SendGameSettingsUpdatedEvent();
    ASSERT_GT(StepUntil([&] { return !m_completed.empty(); }, 100), 0);
    EXPECT_TRUE(MainSceneActive());
}

TEST_F(SplashTest, TheLoadManagerIgnoresUnlistedObjectsAndClosesWhenTheLastLeaves) {
    Boot(false);
    // Only the addresses matter: they are the identities in the registry.
    int a = 0;
    int b = 0;
    m_loadManager->RegisterObject(&a);
    m_loadManager->RegisterObject(&a);
    m_loadManager->RegisterObject(&b);
    m_loadManager->UnregisterObject(&m_screenClosed);
    // One call removes a although it was registered twice, so registrations are not counted; only
    // b is left.
    m_loadManager->UnregisterObject(&a);
    EXPECT_EQ(m_screenClosed, 0);
    m_loadManager->UnregisterObject(&b);
    EXPECT_EQ(m_screenClosed, 1);
    // b has already left, so the empty registry does not raise the event again.
    m_loadManager->UnregisterObject(&b);
    EXPECT_EQ(m_screenClosed, 1);
}
