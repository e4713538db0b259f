// The game as the runner starts it, headless and in process, on the shipped content: the boot opens
// the main scene, the first stage loads and play starts; kills, saves and a restart over the same
// preferences file behave as a player would see them.
#include <gtest/gtest.h>

#include "economy/bank/BaseBank.h"
#include "economy/upgrades/UpgradeManager.h"
#include "game/flow/UpgradeKeys.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/rotharvester/Modules.h"
#include "core/brenlo/Brenlo.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Umbrella.h"
#include "game/car/Car.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelManager.h"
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

constexpr double FRAME = 1.0 / 60.0;
constexpr const char* KILLS_KEY = "tolat_heads_collected";
// The new-base trigger of a stage, from its root; stage roots follow one another 40 units apart.
constexpr float NEW_BASE_Y = 37.0f;
constexpr float STAGE_LENGTH = 40.0f;

class PlayRunTest : public ::testing::Test {
protected:
    PlayRunTest() {
        char pattern[] = "/tmp/rh-play-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) throw std::runtime_error("cannot make a temporary folder");
        m_dataDir = made;
        m_previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level != engine::LogLevel::Info) m_problems.emplace_back(text);
            if (level == engine::LogLevel::Error) m_errors.emplace_back(text);
            m_log.emplace_back(text);
        });
        engine::DataPaths::SetOverride(m_dataDir);
        RegisterModules();
    }
    ~PlayRunTest() override {
        EndRun();
        engine::DataPaths::ResetOverride();
        engine::EventRegistry::ResetAll();
        engine::Log::SetSink(m_previousSink);
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }

    // A fresh process: the store read from its file, a new world, the boot scene, then frames until
    // play has started and the stage's crowd stands.
    void StartRun(bool autoplay = false) {
        engine::EventRegistry::ResetAll();
        engine::WallClock::Reset();
        m_prefs = std::make_unique<engine::PreferencesStore>(m_dataDir + "/prefs.json");
        engine::PlayerPrefs::Bind(m_prefs.get());
        m_world = std::make_unique<engine::World>();
        const char* assets = std::getenv("RH_ASSETS");
        m_world->Resources().SetRoot(assets && *assets ? assets : "assets");
        engine::Random::InitState(7);
        engine::LaunchOptions options;
        options.headless = true;
        options.autoplay = autoplay;
        StartModules(*m_world, options);
        m_started = 0;
        m_gameStarted = GameplayEvents::GameStarted.Subscribe([this] { ++m_started; });
        ASSERT_TRUE(m_world->Scenes().LoadScene("Boot", engine::LoadSceneMode::Single));
        for (int frame = 0; frame < 900 && m_started == 0; ++frame)
            Step(1);  // past the splash and the settings wait
        ASSERT_EQ(m_started, 1) << Problems();
        Step(2);  // the stage activates; its crowd spawns when the area controller starts
    }
    // The end of the process: quit fan-out (the saves), the store flushed to its file.
    void EndRun() {
        if (!m_world) return;
        engine::EndRun(*m_world);
        ASSERT_TRUE(m_prefs->Save());
        m_gameStarted = {};
        m_world.reset();
        engine::PlayerPrefs::Bind(nullptr);
        m_prefs.reset();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::RunFrame(*m_world, FRAME);
    }

    ZombieArea* Area() { return m_world->FindObjectOfType<ZombieArea>(); }
    LevelController* Controller() { return m_world->FindObjectOfType<LevelController>(); }
    // The living zombies of the area, type by type.
    std::vector<Zombie*> Living() {
        std::vector<Zombie*> out;
        for (const ZombieArea::ZombieCollection& collection : Area()->GetZombieCollections()) {
            for (const engine::Ref<Zombie>& zombie : collection.m_zombies) {
                if (zombie && !zombie->IsDead()) out.push_back(zombie.Get());
            }
        }
        return out;
    }
    // Kills `count` zombies once their first hit interval is over.
    void Kill(int count) {
        Step(60);
        std::vector<Zombie*> living = Living();
        ASSERT_GE(static_cast<int>(living.size()), count);
        for (int i = 0; i < count; ++i) living[static_cast<size_t>(i) * 7 % living.size()]->Hit(1.0e6f);
    }
    // The controller of the active stage.
    LevelController* Active() {
        for (LevelController* controller : m_world->FindObjectsOfType<LevelController>())
            if (controller->IsGameStarted()) return controller;
        return nullptr;
    }
    void KillToTarget(LevelController* controller) {
        ZombieArea* area = nullptr;
        for (ZombieArea* candidate : m_world->FindObjectsOfType<ZombieArea>())
            if (candidate->IsAreaActive()) area = candidate;
        ASSERT_NE(area, nullptr);
        Step(60);  // past the first hit interval
        int needed = controller->GetKillTarget() - controller->GetKillCount();
        for (const ZombieArea::ZombieCollection& collection : area->GetZombieCollections()) {
            for (const engine::Ref<Zombie>& zombie : collection.m_zombies) {
                if (needed <= 0) return;
                if (zombie && !zombie->IsDead()) {
                    zombie->Hit(1.0e6f);
                    --needed;
                }
            }
        }
    }
    Car* TheCar() { return GameManager::Instance()->GetCar(); }
    bool IsOpen(const std::string& scene) { return m_world->Scenes().GetSceneByName(scene).IsValid(); }
    bool Logged(const std::string& fragment) const {
        for (const std::string& line : m_log) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    std::string Problems() const {
        std::string out;
        for (const std::string& line : m_problems) out += line + "\n";
        return out;
    }

    std::unique_ptr<engine::World> m_world;
    std::vector<std::string> m_log;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_errors;

private:
    std::string m_dataDir;
    engine::Log::Sink m_previousSink;
    std::unique_ptr<engine::PreferencesStore> m_prefs;
    engine::Subscription m_gameStarted;
    int m_started = 0;
};

TEST_F(PlayRunTest, TheBootOpensTheMainSceneLoadsTheFirstStageAndStartsPlay) {
    StartRun();
    EXPECT_EQ(m_world->Scenes().GetActiveScene().GetName(), "MainScene");
    EXPECT_TRUE(m_world->Scenes().GetSceneByName("Stage1").IsValid());
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->IsGameStarted());
    EXPECT_GT(Controller()->GetKillTarget(), 0);
    ASSERT_NE(Area(), nullptr);
    EXPECT_TRUE(Area()->IsAreaActive());
    EXPECT_GT(Living().size(), 50u);
    EXPECT_TRUE(Logged("GameManager: play starts at level 0, stage 0"));
    GameManager* game = GameManager::Instance();
    EXPECT_NE(game->GetParticlePoolController(), nullptr);
    EXPECT_NE(game->GetBulletPoolController(), nullptr);
    EXPECT_NE(game->GetBombPoolController(), nullptr);
    EXPECT_TRUE(m_problems.empty()) << Problems();
}

TEST_F(PlayRunTest, KillsThenAnAutoSaveThenARestartKeepExactlyTheSurvivorsAndTheKillCount) {
    StartRun();
    const size_t spawned = Living().size();
    Kill(5);
    EXPECT_EQ(Living().size(), spawned - 5);
    EXPECT_EQ(Controller()->GetKillCount(), 5);
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "0"), -1);
    Step(11 * 60);  // past the 10 s auto-save, which stores the count and the crowd
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "0"), 5);
    EXPECT_NE(Brenlo::GetString(ZombieArea::SAVE_KEY, "", ZombieArea::SaveSubKey(0)), "");
    EndRun();

    StartRun();
    EXPECT_TRUE(Logged("Deleting "));  // the saved crowd is rebuilt, not spawned anew
    EXPECT_EQ(Living().size(), spawned - 5);
    EXPECT_EQ(Controller()->GetKillCount(), 5);
}

TEST_F(PlayRunTest, KillsJustBeforeQuittingAreKeptToo) {
    StartRun();
    const size_t spawned = Living().size();
    Kill(3);
    EndRun();  // no auto-save came in between

    StartRun();
    EXPECT_EQ(Living().size(), spawned - 3);
    EXPECT_EQ(Controller()->GetKillCount(), 3);
    EXPECT_TRUE(m_problems.empty()) << Problems();
}

// Three stages and a restart without the driver: kills reach each level's target, the gate sequence
// opens the end gates, the car set down in the new base completes the stage, the next stage takes
// over and the old one unloads; a second run continues from the saved level.
TEST_F(PlayRunTest, ThreeStagesFollowOneAnotherAndARestartContinuesFromTheSavedLevel) {
    StartRun();
    Step(28);
    const std::vector<std::string> scenes = {"Stage1", "Stage2", "Stage3"};
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(scenes[static_cast<size_t>(stage)]);
        LevelController* controller = Active();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->GetKillTarget(), 6 + 2 * stage);
        KillToTarget(controller);
        Step(2);
        ASSERT_TRUE(controller->IsCinematicTriggered());
        EXPECT_TRUE(IsOpen(scenes[static_cast<size_t>((stage + 1) % 3)]));
        // The camera, padlock and gates play out, then the car drives again.
        for (int i = 0; i < 600 && TheCar()->GetState() == Car::States::CINEMATIC; ++i) Step(1);
        EXPECT_EQ(TheCar()->GetState(), Car::States::IDLE);
        EXPECT_TRUE(controller->GetGatesController()->GetEndGates()->IsOpen());

        TheCar()->GetTransform()->SetPosition(
            {0.0f, STAGE_LENGTH * static_cast<float>(stage) + NEW_BASE_Y, 0.0f});
        Step(10);
        EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l" + std::to_string(stage + 1) + "s0");
        if (stage < 2) {
            EXPECT_FALSE(IsOpen(scenes[static_cast<size_t>(stage)]));
        }
        ASSERT_NE(Active(), nullptr);
        EXPECT_NE(Active(), controller);
    }
    EndRun();

    StartRun();
    Step(28);
    LevelController* controller = Active();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l3s0");  // the fourth level loops to Stage1
    EXPECT_TRUE(IsOpen("Stage1"));
    EXPECT_EQ(controller->GetKillTarget(), 6);
    std::string errors;
    for (const std::string& line : m_errors) errors += line + "\n";
    EXPECT_TRUE(m_errors.empty()) << errors;
}

}  // namespace

// The scripted driver through the finger's path, from a fresh data folder: it declines the consent
// popup, steers into the crowd, the blades kill, the heads it drives over are banked, a full trunk
// is delivered to the furnace for coins and one shop item is bought; at each stage's kill target
// the gates open and it drives into the next base, which completes the stage. After three stages a
// second run continues from the saved level with the coins and the upgrade kept.
TEST_F(PlayRunTest, TheScriptedDriverPlaysThroughThreeStagesAndARestartContinues) {
    StartRun(true);
    const auto levels = [] {
        int sum = 0;
        for (const char* key : UpgradeKeys::ALL) sum += UpgradeManager::Instance()->GetLevel(key);
        return sum;
    };
    const auto level = [] {
        return BNCore::Umbrella::Instance().GameCore()->ProgressManager().GetCurrentLevel();
    };
    int completed = 0;
    engine::Subscription stages = GameplayEvents::StageComplete.Subscribe([&] { ++completed; });
    const int levelsBefore = levels();
    for (int second = 0; second < 150 && completed < 3; ++second) Step(60);
    ASSERT_EQ(completed, 3) << Problems();
    EXPECT_EQ(level(), 3);
    EXPECT_TRUE(Logged("LevelManager: loading stage l3s0"));
    // Level 3 plays the first stage's scene again; the two stages left behind are unloaded.
    EXPECT_TRUE(m_world->Scenes().GetSceneByName("Stage1").IsValid());
    EXPECT_FALSE(m_world->Scenes().GetSceneByName("Stage2").IsValid());
    EXPECT_FALSE(m_world->Scenes().GetSceneByName("Stage3").IsValid());
    const int64_t coins = BaseBank::Instance()->Money(GameManager::CASH_ID);
    const int levelsAfter = levels();
    EXPECT_GT(levelsAfter, levelsBefore);  // a shop item raised its upgrades
    stages = {};
    EndRun();

    m_log.clear();
    StartRun();
    EXPECT_EQ(level(), 3);
    EXPECT_TRUE(Logged("GameManager: play starts at level 3, stage 0"));
    EXPECT_EQ(BaseBank::Instance()->Money(GameManager::CASH_ID), coins);
    EXPECT_EQ(levels(), levelsAfter);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->IsGameStarted());
    EndRun();
}
