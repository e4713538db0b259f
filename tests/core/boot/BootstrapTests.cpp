/*
 * Loads small boot scenes, and the full sample one, to check the order in which Bootstrap builds
 * its services, how it fails, and how pause, focus and quit reach the services. BootScene produces
 * the scene text, Load writes it and loads it, and the boot runs within that load, so probes and
 * subscriptions have to be set up first. Two records are compared: the journal, to which probes
 * and test callbacks add notes, and the boot state's trace of step names. Most checks compare the
 * whole journal, so an extra entry fails them just as a lost one does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/rotharvester/Modules.h"
#include "apps/rotharvester/sample/SampleComponents.h"
#include "core/audio/CoreAudioTypes.h"
#include "core/boot/BootFactories.h"
#include "core/boot/BootState.h"
#include "core/boot/Bootstrap.h"
#include "core/boot/CoreTypes.h"
#include "core/boot/SplashScreenInterface.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/save/SaveDataManager.h"
#include "platform/audio/AudioTypes.h"
#include "platform/device/Permissions.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/core/boot/ProbeServices.h"
#include "tests/support/TestWorld.h"

using boottest::Journal;
using boottest::Note;

// Wakes as an execution-order object: notes its name and whether every accessor existed by then.
class WakeProbe : public engine::Behaviour {
protected:
    // Haptics is tested because InitHaptics is the last service step before the execution-order
    // step, so its accessor being there means the earlier service steps have run too. A wake that
    // comes too early shows as a suffix on the note, which breaks the exact journal comparison.
    void Awake() override {
        Note("wake:" + GetName() + (BNCore::Umbrella::Instance().Haptics() ? "" : " (before the services)"));
    }
};

class ProbeSplash : public BNCore::SplashScreenInterface {
public:
    // Notes the call and nothing else. It does not raise the completion event, so a completion
    // seen with this splash present would have come from the boot itself.
    void Initialise() override { Note("splash.Initialise"); }
};

namespace {

// The boot object (Bootstrap with its save hook) plus the given objects; `bootFields` are more
// Bootstrap fields, `bootExtra` more components of the boot object.
std::string BootScene(const std::string& bootFields, const std::string& objects = "",
                      const std::string& bootExtra = "", const std::string& bootName = "Boot") {
    // An empty `bootFields` leaves just the save hook, other text is appended after it with a
    // comma, and "-" drops every field. For example, passing "m_x": 1 gives "m_saveDataInterface":
    // { "ref": 1 }, "m_x": 1.
    std::string fields = R"("m_saveDataInterface": { "ref": 1 })";
    if (!bootFields.empty()) fields = bootFields == "-" ? "" : fields + ", " + bootFields;
    // Id 1 is taken by the boot object, so further objects need other ids. `bootExtra` and
    // `objects` are pasted in straight after a closing brace, so each must start with its own
    // comma.
    return R"({ "objects": [ { "id": 1, "name": ")" + bootName +
           R"(", "components": [ { "type": "ProjectSaveDataInterface" },
        { "type": "Bootstrap", "fields": { )" +
           fields + " } }" + bootExtra + " ] }" + objects + " ] }";
}

class BootstrapTest : public TestWorld {
protected:
    // Scenes name their components by type, so every type a test scene uses, the two probes
    // included, is registered before any test body loads one.
    BootstrapTest() {
        BNCore::RegisterCoreTypes();
        // The shipped boot object carries the audio hook with its mixer.
        engine::RegisterAudioTypes();
        BNAudio::RegisterCoreAudioTypes();
        RegisterSampleComponents();
        engine::TypeRegistry::Register<WakeProbe>();
        engine::TypeRegistry::Register<ProbeSplash>();
        // The journal is not a member of the fixture and outlives it. Clearing it at both ends
        // keeps one test's notes out of the next one's comparison.
        Journal().clear();
    }
    ~BootstrapTest() override { Journal().clear(); }

    // Call this before Load, since the boot takes its services from the factories while the scene
    // loads. Without it the services leave no notes, which the tests that watch only splash and
    // wake entries rely on.
    void Probes(const boottest::ProbeOptions& options = {}) {
        boottest::RegisterProbes(World().Service<BNCore::BootFactories>(), options);
    }
    // By the time this returns the boot has run, so the journal and the trace can be read without
    // a step. The result tells whether the scene loaded, not whether the boot succeeded: a boot
    // that stops early still gives true.
    bool Load(const std::string& name, const std::string& text) {
        WriteAsset("Scenes/" + name + ".scene.json", text);
        return World().Scenes().LoadScene(name, engine::LoadSceneMode::Single);
    }
    const BNCore::BootState& State() { return BNCore::BootState::Of(World()); }
};

TEST_F(BootstrapTest, SampleSceneBuildsTheServicesInTheFixedOrder) {
    // The shipped boot object carries the hooks of every module.
    RegisterModules();
    // An RH_ASSETS variable that is set and not empty replaces the built-in folder; an empty one
    // counts as not set. The root has to change before the scene is loaded from it.
    const char* assets = std::getenv("RH_ASSETS");
    World().Resources().SetRoot(assets && *assets ? assets : RH_SHIPPED_ASSETS);
    Probes();
    ASSERT_TRUE(World().Scenes().LoadScene("Boot", engine::LoadSceneMode::Single));

    EXPECT_FALSE(State().Failed());
    const std::vector<std::string> steps = {"AwakeOnce",
                                            "InitDebugger",
                                            "InitCore",
                                            "InitSaveData",
                                            "InitAppDelegateLoudspeaker",
                                            "InitDeviceSettingsManager",
                                            "InitCoreUI",
                                            "InitInput",
                                            "InitNetworkManager",
                                            "InitIDFAManager",
                                            "InitWebResourcesManager",
                                            "CreateLocalPushNotification",
                                            "InitialiseCoreUmbrella",
                                            "SetExistingTrackingEnabled",
                                            "InitGameCore",
                                            "InitServer",
                                            "InitGameSettings",
                                            "InitAnalytics",
                                            "InitGDPR",
                                            "InitAttribution",
                                            "InitialiseLocalPushNotification",
                                            "InitSplash",
                                            "InitAds",
                                            "InitCrossPromotion",
                                            "InitRating",
                                            "InitAudio",
                                            "InitHaptics",
                                            "InitSceneExecutionOrder"};
    // The trace names every step, including those for which no probe leaves a note, such as
    // InitSaveData or InitAds. The journal below adds what the steps did.
    EXPECT_EQ(State().Trace(), steps);
    // The shipped boot object hands every service its hook.
    const std::vector<std::string> services = {"debugger.Initialise",
                                               "useStats.Initialise(hook)",
                                               "device.Create",
                                               "coreUI.Initialise(hook)",
                                               "input.Initialise(hook)",
                                               "network.Initialise(hook)",
                                               "idfa.Initialise(hook)",
                                               "webResources.Initialise",
                                               "localPush.Create",
                                               "idfa.SetExistingTrackingEnabled",
                                               "loadManager.Initialise(hook)(hook)",
                                               "progress.Create",
                                               "abTests.Initialise(hook)",
                                               "server.Initialise(hook)",
                                               "server.TryInitialiseForceABSystem",
                                               "player.Initialise(hook)(hook)(hook)",
                                               "gameSettings.Initialise(hook)",
                                               "analytics.Initialise",
                                               "gdpr.Initialise(hook)(hook)",
                                               "attribution.Initialise",
                                               "localPush.Initialise",
                                               "audio.Initialise(hook)",
                                               "haptics.Initialise"};
    EXPECT_EQ(Journal(), services);

    BNCore::Umbrella& umbrella = BNCore::Umbrella::Instance();
    ASSERT_NE(umbrella.Core(), nullptr);
    EXPECT_NE(umbrella.Core()->GetSaveDataManager()->FindBucket("BUCKET_ROT_HARVESTER"), nullptr);
    EXPECT_EQ(umbrella.Core()->DeviceGetLanguageCode(), "en_GB");
    ASSERT_NE(umbrella.GameCore(), nullptr);
    EXPECT_EQ(umbrella.GameCore()->ProgressManager().GetCurrentLevel(), 4);
    ASSERT_NE(umbrella.Server(), nullptr);
    EXPECT_NE(umbrella.Server()->GetPlayerHandler(), nullptr);
    // The accessors have unrelated types, so they are cast to plain pointers to fit into one list.
    for (const void* accessor :
         {static_cast<const void*>(umbrella.GameSettings()), static_cast<const void*>(umbrella.Analytics()),
          static_cast<const void*>(umbrella.GDPR()), static_cast<const void*>(umbrella.Attribution()),
          static_cast<const void*>(umbrella.Audio()), static_cast<const void*>(umbrella.Haptics()),
          static_cast<const void*>(umbrella.Ads()), static_cast<const void*>(umbrella.CrossPromotion()),
          static_cast<const void*>(umbrella.Rating())}) {
        EXPECT_NE(accessor, nullptr);
    }
    engine::GameObject* game = World().FindGameObject("SampleGame");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsActiveInHierarchy());
}

TEST_F(BootstrapTest, ExecutionOrderObjectsWakeLastInListOrderAfterTheSplashWasSkipped) {
    // Subscribed before the load, because the event is raised while the scene boots. With no
    // splash component on the boot object, the boot raises it itself and passes false.
    engine::Subscription splash = BNCore::CoreEvents::OnSplashScreenCompleted.Subscribe([](bool fromSplash) {
        Note(std::string("splashCompleted(") + (fromSplash ? "true" : "false") + ")");
    });
    // B comes first in the file; the list wakes A first, skips the empty entry, then B.
    ASSERT_TRUE(Load(
        "Order",
        BootScene(R"("m_sceneExecutionOrder": [ { "ref": 3 }, null, { "ref": 2 } ])",
                  R"(, { "id": 2, "name": "B", "active": false, "components": [ { "type": "WakeProbe" } ] },
                                            { "id": 3, "name": "A", "active": false, "components": [ { "type": "WakeProbe" } ] })")));
    // One comparison covers several rules: completion comes before any wake, the list's order
    // beats the file's, the null entry does no harm, and neither wake carries the suffix for
    // coming too early. Both objects are inactive in the file, so they can wake only once the boot
    // activates them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"splashCompleted(false)", "wake:A", "wake:B"}));
}

TEST_F(BootstrapTest, ASplashOnTheBootObjectTakesOverTheCompletion) {
    engine::Subscription splash =
        BNCore::CoreEvents::OnSplashScreenCompleted.Subscribe([](bool) { Note("splashCompleted"); });
    ASSERT_TRUE(Load("WithSplash", BootScene("", "", R"(, { "type": "ProbeSplash" })")));
    // No splashCompleted entry follows, so with a splash present the boot leaves raising the event
    // to it.
    EXPECT_EQ(Journal(), std::vector<std::string>{"splash.Initialise"});
}

TEST_F(BootstrapTest, ASecondBootstrapRemovesItsObjectAndBuildsNothing) {
    Probes();
    // The object made here has to survive the second load, although that load is in Single mode;
    // the checks on `first` below depend on it.
    ASSERT_TRUE(Load("First", BootScene("")));
    BNCore::Bootstrap* first = BNCore::Bootstrap::Instance();
    ASSERT_NE(first, nullptr);
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    // Sizes are taken before the second load, so any service built or step run by the later
    // Bootstrap would show as growth.
    const size_t made = Journal().size();
    const size_t steps = State().Trace().size();

    ASSERT_TRUE(Load("Later", BootScene("", "", "", "LaterBoot")));
    // The whole object is gone, not just its Bootstrap component, while the first instance and the
    // facade's core accessor are still the same pointers.
    EXPECT_EQ(World().FindGameObject("LaterBoot"), nullptr);
    EXPECT_EQ(BNCore::Bootstrap::Instance(), first);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(first->GetName(), "Boot");
    EXPECT_EQ(BNCore::Umbrella::Instance().Core(), core);
    EXPECT_EQ(Journal().size(), made);
    EXPECT_EQ(State().Trace().size(), steps);
}

TEST_F(BootstrapTest, AMissingSaveHookStopsTheBootBeforeAnythingIsBuilt) {
    Probes();
    // The "-" leaves the field out while the hook component itself stays on the object. The boot
    // goes by the reference and does not search for the component.
    ASSERT_TRUE(Load(
        "NoHook",
        BootScene(
            "-",
            R"(, { "id": 2, "name": "Game", "active": false, "components": [ { "type": "WakeProbe" } ] })")));
    // The failure is reported in three places: an error that names the field, the boot state, and
    // a request to quit.
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "m_saveDataInterface"));
    EXPECT_TRUE(State().Failed());
    EXPECT_TRUE(World().QuitRequested());
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(BNCore::Umbrella::Instance().Core(), nullptr);
    // FindService can answer null, whereas Service returns a reference, so this is the call that
    // can show the save manager is absent.
    EXPECT_EQ(World().FindService<BNCore::SaveDataManager>(), nullptr);
    // The boot stopped before activating anything, so the inactive game object was left as the
    // file had it.
    EXPECT_FALSE(World().FindGameObject("Game")->IsActiveSelf());
}

TEST_F(BootstrapTest, ForcedABTestModeLeavesTheBackendWithoutAPlayerHandler) {
    // The server itself is still built in this mode. Only the player handler is left out, which
    // the journal confirms by having no entry that starts with "player.".
    Probes({.forcedABTestMode = true});
    ASSERT_TRUE(Load("Forced", BootScene("")));
    ASSERT_NE(BNCore::Umbrella::Instance().Server(), nullptr);
    EXPECT_NE(BNCore::Umbrella::Instance().Server()->GetServer(), nullptr);
    EXPECT_EQ(BNCore::Umbrella::Instance().Server()->GetPlayerHandler(), nullptr);
    for (const std::string& entry : Journal()) EXPECT_EQ(entry.find("player."), std::string::npos) << entry;
}

TEST_F(BootstrapTest, PauseResumeAndQuitReachTheServicesInOrder) {
    Probes();
    ASSERT_TRUE(Load("Lifecycle", BootScene("")));
    // Holds the four subscriptions together until the end of the test. The hub notes carry the
    // same save mark as the services' notes, so the moment of the save can be placed among both.
    engine::Subscriptions hubs;
    using BNCore::CoreEvents;
    hubs.Add(CoreEvents::highPriorityOnApplicationPause.Subscribe(
        [](bool p) { Note(std::string("high.Pause") + (p ? "(true)" : "(false)") + boottest::SaveMark()); }));
    hubs.Add(CoreEvents::lowPriorityOnApplicationPause.Subscribe(
        [](bool p) { Note(std::string("low.Pause") + (p ? "(true)" : "(false)") + boottest::SaveMark()); }));
    hubs.Add(CoreEvents::highPriorityOnApplicationQuit.Subscribe(
        [] { Note("high.Quit" + boottest::SaveMark()); }));
    hubs.Add(
        CoreEvents::lowPriorityOnApplicationQuit.Subscribe([] { Note("low.Quit" + boottest::SaveMark()); }));
    BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core();
    ASSERT_NE(core, nullptr);

    // Pause writes the changed buckets between the analytics and the remote-settings steps.
    Journal().clear();
    // Without a pending change no entry would carry the [unsaved] mark, and the position of the
    // save could not be seen.
    core->SetInt("simple_bank_money", 5, "coin");
    World().SendApplicationPause(true);
    // The mark is on analytics.Pause and gone from gameSettings.Pause, so the write happened
    // between those two. The high-priority hub runs ahead of the services' pause calls and the
    // low-priority hub after them, but the analytics suspend notice comes before both.
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "analytics.AppSuspendHasBegun(true) [unsaved]", "high.Pause(true) [unsaved]",
                             "useStats.Pause(true) [unsaved]", "attribution.Pause(true) [unsaved]",
                             "analytics.Pause(true) [unsaved]", "gameSettings.Pause(true)",
                             "gdpr.Pause(true)", "server.Pause(true)", "low.Pause(true)"}));
    // Reads the file itself and not PlayerPrefs, so a value that is still only in memory would not
    // pass.
    std::stringstream onDisk;
    onDisk << std::ifstream(DataDir() + "/prefs.json").rdbuf();
    EXPECT_NE(onDisk.str().find("BUCKET_GAMEPLAYSUBMODULE"), std::string::npos);

    // Resume passes false through the same steps and writes nothing.
    Journal().clear();
    // A new value, 6 after 5, makes the bucket unsaved again. The mark then stays on every entry
    // down to low.Pause, which shows that resuming does not save.
    core->SetInt("simple_bank_money", 6, "coin");
    World().SendApplicationPause(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "analytics.AppSuspendHasBegun(false) [unsaved]", "high.Pause(false) [unsaved]",
                             "useStats.Pause(false) [unsaved]", "attribution.Pause(false) [unsaved]",
                             "analytics.Pause(false) [unsaved]", "gameSettings.Pause(false) [unsaved]",
                             "gdpr.Pause(false) [unsaved]", "server.Pause(false) [unsaved]",
                             "low.Pause(false) [unsaved]"}));

    Journal().clear();
    // Losing focus is not treated as a pause: local push alone notes it, and nothing is saved.
    World().SendApplicationFocus(false);
    EXPECT_EQ(Journal(), std::vector<std::string>{"localPush.Focus(false)"});

    // Quit: the save comes after the high-priority quit and before the analytics flush.
    Journal().clear();
    // The change to 6 made before the resume is still pending here, and the marks below depend on
    // it. They disappear at analytics.FlushSession, so the save came just before that entry.
    World().Shutdown();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"analytics.AppSuspendHasBegun(true) [unsaved]", "high.Quit [unsaved]",
                                        "analytics.FlushSession", "server.Quit", "low.Quit"}));
    EXPECT_NE(engine::PlayerPrefs::GetString("BUCKET_GAMEPLAYSUBMODULE"), "");
}

// One row of the table. `deviceHolds` matters only when `withDevice` is set, since it is an option
// of the probes; otherwise no probes are registered and `platformHolds` is what counts.
// `askedBefore` and `askedAfter` are the stored flag before and after the boot, and `requests` is
// how many requests reached the platform.
struct PermissionCase {
    const char* name;
    int askedBefore;
    bool withDevice;
    bool deviceHolds;
    bool platformHolds;
    int askedAfter;
    size_t requests;
};

class AskPermissionsTest : public BootstrapTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(AskPermissionsTest, AsksOncePerInstallWhenTheDeviceLacksStorage) {
    const PermissionCase& c = GetParam();
    // The flag and the platform's state are set before the load, so they are in place whenever the
    // boot comes to look at them.
    engine::PlayerPrefs::SetInt(BNCore::Bootstrap::PERMISSIONS_ASKED_KEY, c.askedBefore);
    engine::Permissions::Get().SetHeld(engine::Permissions::WRITE_EXTERNAL_STORAGE, c.platformHolds);
    if (c.withDevice) Probes({.deviceHoldsStorage = c.deviceHolds});
    ASSERT_TRUE(Load("Permissions", BootScene("")));
    EXPECT_TRUE(engine::Permissions::Get().Requests().empty());  // not before the first frame
    // The asking happens in these frames, after the load has returned, so the flag and the
    // requests are read only afterwards.
    Step(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BNCore::Bootstrap::PERMISSIONS_ASKED_KEY), c.askedAfter);
    EXPECT_EQ(engine::Permissions::Get().Requests().size(), c.requests);
}

// In HeldIsNotAsked the flag stays 0, because finding the permission held does not count as
// asking. In GrantedByThePlatform the device reports it as lacking, so the boot asks and sets the
// flag to 1, but the platform already holds it and records no request. In the last row the flag is
// 1 from the start, so nothing is requested although the permission is not held.
INSTANTIATE_TEST_SUITE_P(Table, AskPermissionsTest,
                         ::testing::Values(PermissionCase{"NotHeldIsAsked", 0, false, false, false, 1, 1},
                                           PermissionCase{"HeldIsNotAsked", 0, false, true, true, 0, 0},
                                           PermissionCase{"GrantedByThePlatform", 0, true, false, true, 1, 0},
                                           PermissionCase{"AskedBeforeIsNotAskedAgain", 1, false, false,
                                                          false, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
