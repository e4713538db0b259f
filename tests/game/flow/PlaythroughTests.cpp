// The shipped game, headless and in process, through three stages and a restart: the boot starts
// play, kills reach each level's target, the gate sequence opens the end gates, the car reaches
// the new base, the next stage takes over and the old one unloads; a second run continues from the
// saved level.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/rotharvester/Modules.h"
#include "game/car/Car.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelManager.h"
#include "game/gates/GateTypes.h"
#include "game/gates/Gates.h"
#include "game/gates/GatesController.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieArea.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResourceCache.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/WallClock.h"
#include "platform/engine/World.h"
#include "platform/host/CommandLine.h"
#include "platform/host/Frame.h"
#include "platform/math/Random.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferencesStore.h"

namespace {

// Fixed frame length in seconds, which turns the frame counts below into game time: 60 frames are
// one second, 900 are fifteen.
constexpr double FRAME = 1.0 / 60.0;
// The new-base trigger of a stage, from its root; stage roots follow one another 40 units apart.
constexpr float NEW_BASE_Y = 37.0f;
constexpr float STAGE_LENGTH = 40.0f;

// Keeps one temporary data folder for the whole test while the world and the preferences store are
// built anew for each run, so a second run knows the first only through what was saved.
class PlaythroughTest : public ::testing::Test {
protected:
    PlaythroughTest() {
        // mkdtemp writes the chosen name into this array, so it has to be writable and not a
        // literal.
        char pattern[] = "/tmp/rh-flow-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) throw std::runtime_error("cannot make a temporary folder");
        m_dataDir = made;
        // Collects errors from here on, across both runs. The sink captures this, so the
        // destructor has to put the previous one back.
        m_previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) m_errors.emplace_back(text);
        });
        engine::DataPaths::SetOverride(m_dataDir);
        RegisterModules();
        RegisterGateTypes();
        RegisterFlowExtraTypes();
    }
    ~PlaythroughTest() override {
        // Comes first, while the data folder still exists, because ending a run saves the
        // preferences into it.
        EndRun();
        engine::DataPaths::ResetOverride();
        engine::EventRegistry::ResetAll();
        engine::Log::SetSink(m_previousSink);
        std::error_code ignored;
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    void StartRun() {
        // Clears the events before this run's modules and the subscription below attach to them;
        // done later, it would drop those as well.
        engine::EventRegistry::ResetAll();
        engine::WallClock::Reset();
        // The same path in both runs: this is how the second one finds the saved level.
        m_prefs = std::make_unique<engine::PreferencesStore>(m_dataDir + "/prefs.json");
        engine::PlayerPrefs::Bind(m_prefs.get());
        m_world = std::make_unique<engine::World>();
        const char* assets = std::getenv("RH_ASSETS");
        // An unset or empty RH_ASSETS falls back to the assets folder under the working directory.
        m_world->Resources().SetRoot(assets && *assets ? assets : "assets");
        // A fixed seed, so random choices repeat from one run to the next.
        engine::Random::InitState(7);
        engine::LaunchOptions options;
        options.headless = true;
        StartModules(*m_world, options);
        m_started = 0;
        // Subscribed before the boot scene loads, so the start of play cannot slip by uncounted.
        m_gameStarted = GameplayEvents::GameStarted.Subscribe([this] { ++m_started; });
        ASSERT_TRUE(m_world->Scenes().LoadScene("Boot", engine::LoadSceneMode::Single));
        // Stops at the first start of play and gives up after 900 frames, so a boot that hangs
        // fails the check below instead of blocking.
        for (int frame = 0; frame < 900 && m_started == 0; ++frame) Step(1);
        ASSERT_EQ(m_started, 1);
        Step(30);
    }
    void EndRun() {
        // Makes a second call harmless: the destructor calls this too, after a test that has
        // already ended its run.
        if (!m_world) return;
        // Qualified because the method's own name hides the engine's function.
        engine::EndRun(*m_world);
        // Saved after the engine's end of run, so values written while shutting down are kept.
        ASSERT_TRUE(m_prefs->Save());
        m_gameStarted = {};
        m_world.reset();
        // PlayerPrefs was given a plain pointer, so it is unbound before the store is freed, and
        // after the world is gone.
        engine::PlayerPrefs::Bind(nullptr);
        m_prefs.reset();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::RunFrame(*m_world, FRAME);
    }
    // The controller of the active stage.
    LevelController* Active() {
        // Two stages can be open around a changeover; the one whose game has started is the one
        // being played.
        for (LevelController* controller : m_world->FindObjectsOfType<LevelController>())
            if (controller->IsGameStarted()) return controller;
        return nullptr;
    }
    void KillToTarget(LevelController* controller) {
        ZombieArea* area = nullptr;
        for (ZombieArea* candidate : m_world->FindObjectsOfType<ZombieArea>())
            if (candidate->IsAreaActive()) area = candidate;
        // Returns from this helper alone; the test goes on and fails at its own check of the gate
        // sequence.
        ASSERT_NE(area, nullptr);
        Step(60);  // past the first hit interval
        // Counts only what is still missing, so kills already made or restored from a save are not
        // repeated.
        int needed = controller->GetKillTarget() - controller->GetKillCount();
        for (const ZombieArea::ZombieCollection& collection : area->GetZombieCollections()) {
            for (const engine::Ref<Zombie>& zombie : collection.m_zombies) {
                if (needed <= 0) return;
                // References may be empty and zombies already dead; a hit on those would use up
                // the budget without adding a kill.
                if (zombie && !zombie->IsDead()) {
                    // Far more damage than a zombie is expected to have health, so one hit counts
                    // as one kill.
                    zombie->Hit(1.0e6f);
                    --needed;
                }
            }
        }
    }
    Car* TheCar() { return GameManager::Instance()->GetCar(); }
    bool IsOpen(const std::string& scene) { return m_world->Scenes().GetSceneByName(scene).IsValid(); }

    std::unique_ptr<engine::World> m_world;
    std::vector<std::string> m_errors;

private:
    std::string m_dataDir;
    engine::Log::Sink m_previousSink;
    std::unique_ptr<engine::PreferencesStore> m_prefs;
    engine::Subscription m_gameStarted;
    int m_started = 0;
};

TEST_F(PlaythroughTest, ThreeStagesFollowOneAnotherAndARestartContinuesFromTheSavedLevel) {
    StartRun();
    const std::vector<std::string> scenes = {"Stage1", "Stage2", "Stage3"};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(scenes[static_cast<size_t>(stage)]);
        // Fetched anew for each stage, since the previous controller goes away with its scene.
        LevelController* controller = Active();
        ASSERT_NE(controller, nullptr);
        // The targets of the three stages are 6, 8 and 10.
        EXPECT_EQ(controller->GetKillTarget(), 6 + 2 * stage);
        KillToTarget(controller);
        Step(2);
        ASSERT_TRUE(controller->IsCinematicTriggered());
        // The next stage is already open while the gates play out. After Stage3 the index (2 + 1)
        // % 3 = 0 leads back to Stage1.
        EXPECT_TRUE(IsOpen(scenes[static_cast<size_t>((stage + 1) % 3)]));
        // The camera, padlock and gates play out, then the car drives again.
        for (int i = 0; i < 600 && TheCar()->GetState() == Car::States::CINEMATIC; ++i) Step(1);
        // The loop above gives up after 600 frames, so a sequence that never ends is caught here.
        EXPECT_EQ(TheCar()->GetState(), Car::States::IDLE);
        EXPECT_TRUE(controller->GetGatesController()->GetEndGates()->IsOpen());

        // Puts the car straight onto the new-base trigger instead of driving it there: y is 37, 77
        // and 117 for the three stages.
        TheCar()->GetTransform()->SetPosition(
            {0.0f, STAGE_LENGTH * static_cast<float>(stage) + NEW_BASE_Y, 0.0f});
        Step(10);
        // The key's level has moved on by one: after the first stage it is l1s0.
        EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l" + std::to_string(stage + 1) + "s0");
        if (stage < 2) {
            EXPECT_FALSE(IsOpen(scenes[static_cast<size_t>(stage)]));
        }
        ASSERT_NE(Active(), nullptr);
        // Compares the pointers without following the old one, whose stage may be unloaded by now.
        EXPECT_NE(Active(), controller);
    }
    EndRun();

    // Builds a new world and store from the same folder, so the level can come only from the saved
    // data.
    StartRun();
    LevelController* controller = Active();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l3s0");  // the fourth level loops to Stage1
    EXPECT_TRUE(IsOpen("Stage1"));
    EXPECT_EQ(controller->GetKillTarget(), 6);
    std::string errors;
    // Joins the logged errors so that a failure shows their text and not just that there were
    // some.
    for (const std::string& line : m_errors) errors += line + "\n";
    EXPECT_TRUE(m_errors.empty()) << errors;
}

}  // namespace
