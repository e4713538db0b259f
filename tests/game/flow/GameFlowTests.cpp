/*
 * Drives the stage flow and the game manager's set-up through small scenes written by the tests.
 * Progress comes from a fake whose level and stage a test sets directly, and the results are read
 * back as open scenes, the last stage key and counted events. A key such as l1s0 names level 1,
 * stage 0, both counted from zero. Loads and callbacks take frames to arrive, so the number of
 * steps between a request and its check is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/upgrades/UpgradeManager.h"
#include "framework/scenario/SceneHandler.h"
#include "game/data/GameEnums.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace {

using GameEnums::UpgradeType;

TEST(GameManagerUpgradeIds, EveryTypeMapsToItsKeyAndStrayValuesToCarPower) {
    // 0 to 8 are the nine types; 9, -1 and 1000 lie just past, below and far outside them and must
    // fall back to the first key.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "upgrade_car_power"},     {1, "upgrade_car_speed"},    {2, "upgrade_car_capacity"},
        {3, "upgrade_blades_damage"}, {4, "upgrade_blades_range"}, {5, "upgrade_gun_damage"},
        {6, "upgrade_gun_cd"},        {7, "upgrade_bomb_damage"},  {8, "upgrade_bomb_cd"},
        {9, "upgrade_car_power"},     {-1, "upgrade_car_power"},   {1000, "upgrade_car_power"},
    };
    // The cast from int lets values without an enumerator reach the function.
    for (const auto& [value, key] : cases) {
        EXPECT_EQ(GameManager::GetUpgradeID(static_cast<UpgradeType>(value)), key) << value;
    }
    EXPECT_STREQ(GameManager::CASH_ID, "coin");
}

// Runs game code in its Update, as the stage flow does.
class Caller : public engine::Behaviour {
public:
    void Update() override {
        // The slot is emptied before the call runs, so a request runs once and the call itself may
        // set a new one for a later frame.
        if (m_next) std::exchange(m_next, {})();
    }
    std::function<void()> m_next;
};

class GameFlowTest : public FlowTestWorld {
protected:
    // The stage files are written and the counters subscribed before a test loads the main scene,
    // so no early event is missed.
    GameFlowTest() {
        WriteStage("StageA");
        WriteStage("StageB");
        WriteStage("StageC");
        m_generated = GameplayEvents::LevelGeneratedEvent.Subscribe([this] { ++m_generatedCount; });
        m_started = GameplayEvents::GameStarted.Subscribe([this] { ++m_startedCount; });
    }
    bool IsOpen(const std::string& scene) { return World().Scenes().GetSceneByName(scene).IsValid(); }
    // Runs the call from a component's Update, inside a frame, and returns when that frame is
    // over. A test can therefore capture its locals by reference and check the result at once. The
    // caller object is made on first use.
    void InFrame(std::function<void()> call) {
        if (!m_caller) m_caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
        m_caller->m_next = std::move(call);
        Step();
    }

    int m_generatedCount = 0;
    int m_startedCount = 0;
    engine::Ref<Caller> m_caller;

private:
    engine::Subscription m_generated;
    engine::Subscription m_started;
};

TEST_F(GameFlowTest, AtStartTheCurrentStageLoadsAndLevelGeneratedFollowsOnce) {
    // Set before the load because the managers read the position when they start: level 1 has the
    // single stage StageC, hence the key l1s0.
    Progress().m_level = 1;
    ASSERT_TRUE(LoadMain());
    Step();  // the managers start and ask for the stage
    EXPECT_TRUE(IsOpen("StageC"));
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l1s0");
    EXPECT_EQ(m_generatedCount, 0);  // the scenario calls back a frame after its request
    Step(3);
    EXPECT_EQ(m_generatedCount, 1);
    // StageA belongs to level 0 and would be open if the progress position were ignored.
    EXPECT_FALSE(IsOpen("StageA"));
}

TEST_F(GameFlowTest, WithoutALevelManagerNothingLoads) {
    ASSERT_TRUE(LoadMain(false));
    Step(4);
    EXPECT_FALSE(IsOpen("StageA"));
    EXPECT_EQ(m_generatedCount, 0);
    EXPECT_FALSE(LevelManager::Exist());
}

TEST_F(GameFlowTest, StartGameReportsTheCurrentStageAndRaisesGameStarted) {
    ASSERT_TRUE(LoadMain());
    Step(2);
    GameManager::Instance()->StartGame();
    // The progress manager is handed -1, not the index 0 it holds itself.
    EXPECT_EQ(Progress().m_started, std::vector<int>{-1});
    EXPECT_EQ(m_startedCount, 1);
}

TEST_F(GameFlowTest, TheNextStageIsTheNextOfTheLevelOrStageZeroOfTheNextLevel) {
    // The game manager is left out, and the test asks for the loads itself.
    ASSERT_TRUE(LoadMain(true, false));
    LevelManager* levels = LevelManager::Instance();
    EXPECT_EQ(levels->CurrentLevelSize(), 2);
    EXPECT_FALSE(levels->IsLastStage());
    // From stage 0 of a level with two stages the next is stage 1 of the same level.
    InFrame([levels] { levels->LoadNextStage(); });
    EXPECT_EQ(levels->LastStageKey(), "l0s1");
    EXPECT_TRUE(IsOpen("StageB"));

    // Loading does not move the fake's position, so the test sets it. Stage 1 is the last of two,
    // so the next is stage 0 of level 1.
    Progress().m_stage = 1;
    EXPECT_TRUE(levels->IsLastStage());
    InFrame([levels] { levels->LoadNextStage(); });
    EXPECT_EQ(levels->LastStageKey(), "l1s0");
    EXPECT_TRUE(IsOpen("StageC"));
    EXPECT_TRUE(IsOpen("StageB"));  // the current stage stays loaded
}

TEST_F(GameFlowTest, UnloadingAnEmptyKeyDoesNothingAndAnUnknownKeyStillCallsBack) {
    ASSERT_TRUE(LoadMain(true, false));
    LevelManager* levels = LevelManager::Instance();
    int called = 0;
    // An empty key drops the request together with its callback; the three further frames show
    // that it does not come late either.
    InFrame([&] { levels->UnloadStage("", [&] { ++called; }); });
    Step(3);
    EXPECT_EQ(called, 0);
    // No level 9 exists, yet the callback still arrives, so a caller waiting for the unload is not
    // left hanging.
    InFrame([&] { levels->UnloadStage("l9s9", [&] { ++called; }); });
    Step(2);
    EXPECT_EQ(called, 1);

    InFrame([&] { levels->LoadCurrentStage(); });
    ASSERT_TRUE(IsOpen("StageA"));
    InFrame([&] { levels->UnloadLastStage([&] { ++called; }); });
    Step(2);
    EXPECT_FALSE(IsOpen("StageA"));
    // The counter runs on from the unknown key above, so 2 means one call for this unload.
    EXPECT_EQ(called, 2);
}

}  // namespace

namespace {

// A separate fixture without the stage files, since this test loads a scene holding nothing but
// the game manager.
class GameManagerSetUpTest : public FlowTestWorld {};

TEST_F(GameManagerSetUpTest, TheNineUpgradesRegisterWithTheirRecordsAtLevelZeroAndAMissingOneIsLogged) {
    const std::vector<std::pair<std::string, std::string>> slots = {
        {"m_carPowerUpgradeData", "upgrade_car_power"},
        {"m_carSpeedUpgradeData", "upgrade_car_speed"},
        {"m_carCapacityUpgradeData", "upgrade_car_capacity"},
        {"m_bladesDamageUpgradeData", "upgrade_blades_damage"},
        {"m_bladesRangeUpgradeData", "upgrade_blades_range"},
        {"m_gunDamageUpgradeData", "upgrade_gun_damage"},
        {"m_gunCDUpgradeData", "upgrade_gun_cd"},
        {"m_bombDamageUpgradeData", "upgrade_bomb_damage"},
    };  // the bomb cooldown is left out
    std::string fields;
    for (const auto& [field, key] : slots) {
        // The record's name is its key, so a record that landed in another upgrade's slot would
        // show through GetName below.
        WriteAsset("Resources/Upgrades/" + key + ".asset.json",
                   R"({"type": "UpgradeData", "fields": {"m_name": ")" + key + R"("}})");
        // Builds the component's field list, with a comma before each entry but the first, such as
        // "m_gunCDUpgradeData": {"asset": "Upgrades/upgrade_gun_cd"}.
        fields += std::string(fields.empty() ? "" : ", ") + "\"" + field + "\": {\"asset\": \"Upgrades/" +
                  key + "\"}";
    }
    WriteAsset("Scenes/Managers.scene.json", R"({"objects": [{"id": 1, "name": "GameManager",
        "components": [{"type": "GameManager", "fields": {)" +
                                                 fields + "}}]}]}");
    ASSERT_TRUE(World().Scenes().LoadScene("Managers", engine::LoadSceneMode::Single))
        << World().Scenes().LastLoadError();

    UpgradeManager* upgrades = UpgradeManager::Instance();
    // No frame has run since the load, so registration must be finished by the time LoadScene
    // returns.
    for (const auto& [field, key] : slots) {
        ASSERT_TRUE(upgrades->IsRegistered(key)) << key;
        EXPECT_EQ(upgrades->GetName(key), key);
        EXPECT_EQ(upgrades->GetLevel(key), 0);
    }
    // The slot without a record is skipped and logged under its key, while the other eight still
    // register.
    EXPECT_FALSE(upgrades->IsRegistered("upgrade_bomb_cd"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "upgrade_bomb_cd"));
}

}  // namespace
