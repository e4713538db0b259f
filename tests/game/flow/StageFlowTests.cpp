#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelStageOverrider.h"
#include "game/gates/Gates.h"
#include "tests/game/flow/StageWorld.h"

namespace {

using GameEnums::CameraType;
using GameEnums::FTUEType;

constexpr const char* KILLS_KEY = "tolat_heads_collected";
constexpr double FRAME = 0.05;

class StageFlowTest : public StageWorld {
protected:
    StageFlowTest() {
        m_subscriptions.push_back(GameplayEvents::NotifyRemainingZombies.Subscribe(
            [this](int32_t remaining) { m_remaining.push_back(remaining); }));
        m_subscriptions.push_back(
            GameplayEvents::ProgressBar.Subscribe([this](float f) { m_progress.push_back(f); }));
        m_subscriptions.push_back(GameplayEvents::LevelComplete.Subscribe(
            [this] { m_order.push_back("LevelComplete@" + std::to_string(Progress().m_level)); }));
        m_subscriptions.push_back(
            GameplayEvents::StageComplete.Subscribe([this] { m_order.push_back("StageComplete"); }));
        m_subscriptions.push_back(
            GameplayEvents::GameStarted.Subscribe([this] { m_order.push_back("GameStarted"); }));
        m_subscriptions.push_back(
            GameplayEvents::LevelUnloadedEvent.Subscribe([this] { m_order.push_back("LevelUnloaded"); }));
        m_subscriptions.push_back(GameplayEvents::EnemyArea.Subscribe(
            [this](bool in) { m_order.push_back(std::string("EnemyArea:") + (in ? "1" : "0")); }));
        m_subscriptions.push_back(GameplayEvents::CampArea.Subscribe(
            [this](bool in) { m_order.push_back(std::string("CampArea:") + (in ? "1" : "0")); }));
    }
    bool IsOpen(const std::string& scene) { return World().Scenes().GetSceneByName(scene).IsValid(); }
    // Starts play and steps past the activation's frame-later part.
    void StartPlay() {
        GameManager::Instance()->StartGame();
        Step(2, FRAME);
        m_remaining.clear();
        m_progress.clear();
        m_order.clear();
    }
    // Steps frames of FRAME seconds until `done`, at most `limit` seconds; answers the seconds.
    template <class Done>
    double SecondsUntil(Done done, double limit = 10.0) {
        double seconds = 0.0;
        while (!done() && seconds < limit) {
            Step(1, FRAME);
            seconds += FRAME;
        }
        return seconds;
    }

    std::vector<int32_t> m_remaining;
    std::vector<float> m_progress;
    std::vector<std::string> m_order;

private:
    std::vector<engine::Subscription> m_subscriptions;
};

TEST_F(StageFlowTest, KillsFromASavedCountReachTheTargetAndTheSequenceStartsOnce) {
    SetKillTarget(0, 3);
    Brenlo::SetInt(KILLS_KEY, 1, "0");
    ASSERT_TRUE(LoadPlay());
    LevelController* controller = Controller();
    GameManager::Instance()->StartGame();
    EXPECT_EQ(controller->GetKillCount(), 1);
    EXPECT_EQ(m_remaining, std::vector<int32_t>{2});
    Step(2, FRAME);
    m_remaining.clear();
    m_progress.clear();

    Kill(1);
    EXPECT_FALSE(controller->IsCinematicTriggered());
    Kill(1);
    EXPECT_EQ(m_remaining, (std::vector<int32_t>{1, 0}));
    ASSERT_EQ(m_progress.size(), 2u);
    EXPECT_FLOAT_EQ(m_progress[0], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(m_progress[1], 1.0f);
    EXPECT_TRUE(controller->IsCinematicTriggered());
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "0"), 3);  // saved as the sequence starts
    EXPECT_EQ(controller->GetLastLevelKey(), "l0s0");
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l0s1");  // the next stage of the level
    EXPECT_EQ(m_car->GetState(), Car::States::IDLE);              // takes effect at its next update
    Step(2, FRAME);
    EXPECT_TRUE(IsOpen("StageB"));
    EXPECT_EQ(m_car->GetState(), Car::States::CINEMATIC);
    EXPECT_EQ(Camera(), CameraType::GATES_UNLOCK);

    // Later kills still count, but the gate check does not run again.
    Kill(2);
    EXPECT_EQ(controller->GetKillCount(), 5);
    EXPECT_EQ(m_remaining, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(m_progress.size(), 2u);
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l0s1");
    BNCore::AutoSaveManager::AutoSaveEvent().Send();
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "0"), 5);
}

TEST_F(StageFlowTest, TheLastStageOfALevelPreloadsStageZeroOfTheNextAndAMetTargetStartsAtActivation) {
    Progress().m_stage = 1;
    SetKillTarget(0, 0);  // no kill needed: met when the stage activates
    ASSERT_TRUE(LoadPlay());
    ASSERT_TRUE(IsOpen("StageB"));
    GameManager::Instance()->StartGame();
    EXPECT_TRUE(Controller()->IsCinematicTriggered());
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l1s0");
    Step(2, FRAME);
    EXPECT_TRUE(IsOpen("StageC"));
    for (float f : m_progress) EXPECT_EQ(f, 1.0f);  // never 0 / 0
}

TEST_F(StageFlowTest, TheSequenceRunsCameraPadlockGatesCameraBackThenFreesTheCarWithTheNewBaseGuide) {
    SetKillTarget(0, 1);
    ASSERT_TRUE(LoadPlay());
    StartPlay();
    LevelController* controller = Controller();
    BNGameplay::AnimatorHelper* padlock = Padlock(controller);
    Gates* endGates = GatesOf(controller)->GetEndGates();
    ASSERT_EQ(Camera(), CameraType::FOLLOW_CAMP);
    EXPECT_EQ(padlock->GetCurrentStateName(), "Locked");

    Kill(1);
    EXPECT_EQ(Camera(), CameraType::GATES_UNLOCK);
    // The 0.1 s blend ends after two frames at the earliest; then 0.25 s to the padlock.
    const double unlock = SecondsUntil([&] { return padlock->GetCurrentStateName() == "Unlock"; });
    EXPECT_GE(unlock, 0.35 - 1e-6);
    EXPECT_LE(unlock, 0.5 + 1e-6);
    EXPECT_FALSE(endGates->IsOpen());
    // The 0.5 s unlock, then "Hidden" and 0.1 s to the gates.
    const double hidden = SecondsUntil([&] { return padlock->GetCurrentStateName() == "Hidden"; });
    EXPECT_NEAR(hidden, 0.5, FRAME + 1e-6);
    EXPECT_FALSE(endGates->IsOpen());
    const double open = SecondsUntil([&] { return endGates->IsOpen(); });
    EXPECT_NEAR(open, 0.1, FRAME + 1e-6);
    EXPECT_EQ(m_car->GetState(), Car::States::CINEMATIC);
    // 2 s later the camera that was live when the sequence began.
    const double back = SecondsUntil([&] { return Camera() != CameraType::GATES_UNLOCK; });
    EXPECT_NEAR(back, 2.0, FRAME + 1e-6);
    EXPECT_EQ(Camera(), CameraType::FOLLOW_CAMP);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
    // Once that blend has ended: the car drives again and the new-base guide shows.
    const double freed = SecondsUntil([&] { return m_car->GetState() != Car::States::CINEMATIC; });
    EXPECT_LE(freed, 0.3);
    EXPECT_EQ(m_car->GetState(), Car::States::IDLE);
    EXPECT_TRUE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
}

TEST_F(StageFlowTest, WithoutAGatesUnlockCameraTheCarStaysInItsCinematic) {
    SetKillTarget(0, 1);
    ASSERT_TRUE(LoadPlay(false));
    StartPlay();
    Kill(1);
    Step(100, FRAME);
    EXPECT_EQ(m_car->GetState(), Car::States::CINEMATIC);
    EXPECT_EQ(Padlock(Controller())->GetCurrentStateName(), "Locked");
    EXPECT_FALSE(GatesOf(Controller())->GetEndGates()->IsOpen());
}

// The furnace tour waits 1 s, blends to the furnace shot, waits 1 s and blends to the enemy-area
// view; the gate sequence begins in its first wait (0.5 s) or in its second (1.4 s).
class FurnaceTourTest : public StageFlowTest, public ::testing::WithParamInterface<double> {};

TEST_P(FurnaceTourTest, AGateSequenceStopsARunningFurnaceTourForGood) {
    const double startAt = GetParam();
    SetKillTarget(0, 1);
    ASSERT_TRUE(LoadPlay());
    StartPlay();
    m_guides->TryEnableFTUE(FTUEType::FURNACE);
    SecondsUntil([] { return false; }, startAt);
    const CameraType before = Camera();
    EXPECT_EQ(before, startAt > 1.0 ? CameraType::FURNACE : CameraType::FOLLOW_CAMP);

    Kill(1);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::FURNACE));
    std::vector<CameraType> shown = {Camera()};
    for (int i = 0; i < 120; ++i) {
        Step(1, FRAME);
        if (Camera() != shown.back()) shown.push_back(Camera());
    }
    // Only the gate sequence moves the camera: to the gates, then back to a follow view (the
    // enemy-area view the tour would have returned to, never the furnace shot).
    const CameraType back = startAt > 1.0 ? CameraType::FOLLOW_ENEMIES : CameraType::FOLLOW_CAMP;
    EXPECT_EQ(shown, (std::vector<CameraType>{CameraType::GATES_UNLOCK, back}));
    EXPECT_EQ(m_car->GetState(), Car::States::IDLE);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::FURNACE));
}

INSTANTIATE_TEST_SUITE_P(StartingInEachWait, FurnaceTourTest, ::testing::Values(0.5, 1.4));

TEST_F(StageFlowTest, TheNewBaseCompletesTheStageActivatesTheNextAndUnloadsTheOldOnce) {
    Progress().m_stage = 1;  // "StageB", the last stage of level 0
    SetKillTarget(0, 1);
    ASSERT_TRUE(LoadPlay());
    StartPlay();
    LevelController* first = Controller();
    first->OnNewBaseTriggerEnter(Body("Player"));  // before the gates opened: nothing to move to
    EXPECT_TRUE(Progress().m_completed.empty());
    Kill(1);
    Step(2, FRAME);
    ASSERT_TRUE(IsOpen("StageC"));
    LevelController* second = World().FindObjectsOfType<LevelController>().back();
    ASSERT_NE(second, first);
    EXPECT_FALSE(second->IsGameStarted());
    Kill(3);  // the pre-loaded stage is not active: it counts nothing
    EXPECT_EQ(second->GetKillCount(), 0);
    m_order.clear();

    first->OnNewBaseTriggerEnter(Body("World"));  // not the car
    EXPECT_TRUE(Progress().m_completed.empty());
    first->OnNewBaseTriggerEnter(Body("Player"));
    first->OnNewBaseTriggerEnter(Body("Player"));            // a second report changes nothing
    EXPECT_EQ(Progress().m_completed, std::vector<int>{2});  // the level's size, before the report
    EXPECT_EQ(Progress().m_level, 1);
    EXPECT_EQ(Progress().m_stage, 0);
    EXPECT_EQ(m_order, (std::vector<std::string>{"LevelComplete@1", "StageComplete", "GameStarted",
                                                 "EnemyArea:0", "CampArea:1"}));
    EXPECT_TRUE(second->IsGameStarted());
    EXPECT_EQ(second->GetKillTarget(), 20);  // level 1's own target
    EXPECT_EQ(Camera(), CameraType::FOLLOW_CAMP);
    Step(1, FRAME);
    EXPECT_FALSE(IsOpen("StageB"));
    EXPECT_TRUE(IsOpen("StageC"));
    // Asked between frames, the unload ran at once; its callback comes a frame later.
    EXPECT_EQ(m_order.back(), "LevelUnloaded");
    Step(2, FRAME);
    EXPECT_EQ(Controller(), second);
}

TEST_F(StageFlowTest, LeavingALevelDeletesItsCrowdAndHeadRecordsBeforeTheSave) {
    Progress().m_stage = 1;  // the last stage of level 0
    SetKillTarget(0, 1);
    ASSERT_TRUE(LoadPlay());
    StartPlay();
    for (const char* level : {"0", "1"}) {
        Brenlo::SetString("zombies_spawn_data", "crowd", std::string("level_") + level);
        Brenlo::SetString("saved_collectables", "heads", level);
    }
    Kill(1);
    Step(2, FRAME);
    // Walked in through the relay: the car's body enters the new-base trigger.
    m_car->GetTransform()->SetPosition({0, 15, 0});
    Step(3, FRAME);
    ASSERT_EQ(Progress().m_completed, std::vector<int>{2});
    EXPECT_EQ(Progress().m_level, 1);
    EXPECT_EQ(Brenlo::GetString("zombies_spawn_data", "gone", "level_0"), "gone");
    EXPECT_EQ(Brenlo::GetString("saved_collectables", "gone", "0"), "gone");
    EXPECT_EQ(Brenlo::GetString("zombies_spawn_data", "gone", "level_1"), "crowd");
    EXPECT_EQ(Brenlo::GetString("saved_collectables", "gone", "1"), "heads");
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "0"), 1);  // the kill count stays
}

TEST_F(StageFlowTest, TheLevelCompleteTriggerClosesTheEndGatesAndEndsTheGuideForTheCarOnly) {
    SetKillTarget(0, 1);
    ASSERT_TRUE(LoadPlay());
    StartPlay();
    LevelController* controller = Controller();
    engine::GameObject* trigger = controller->GetTransform()->GetParent()->GetChild(2)->GetGameObject();
    EXPECT_FALSE(trigger->IsActiveSelf());
    Kill(1);
    EXPECT_TRUE(trigger->IsActiveSelf());
    SecondsUntil([&] { return m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES); });
    Gates* endGates = GatesOf(controller)->GetEndGates();
    ASSERT_TRUE(endGates->IsOpen());
    controller->OnLevelCompleteTriggerEnter(Body("Default"));
    EXPECT_TRUE(endGates->IsOpen());
    controller->OnLevelCompleteTriggerEnter(Body("Player"));
    EXPECT_FALSE(endGates->IsOpen());
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
    endGates->OpenGate(true);
    controller->OnLevelCompleteTriggerEnter(Body("Player"));  // once per controller
    EXPECT_TRUE(endGates->IsOpen());
}

TEST_F(StageFlowTest, ASavedStagePastTheLevelsListIsClampedToItsLastStage) {
    Progress().m_stage = 5;
    ASSERT_TRUE(LoadPlay());
    EXPECT_TRUE(IsOpen("StageB"));
    EXPECT_EQ(LevelManager::Instance()->LastStageKey(), "l0s1");
    EXPECT_EQ(Progress().m_stage, 1);
    EXPECT_TRUE(LevelManager::Instance()->IsLastStage());
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "saved stage 5"));
    // Even unclamped, a stage past the list counts as the last.
    Progress().m_stage = 7;
    EXPECT_TRUE(LevelManager::Instance()->IsLastStage());
}

TEST_F(StageFlowTest, TheOverriderStartsFromTheStageListingItsSceneAndRemovesItself) {
    for (const auto& [scene, level] :
         std::vector<std::pair<std::string, int>>{{"StageC", 1}, {"Nowhere", 0}}) {
        Progress().m_level = 0;
        engine::GameObject* object = engine::GameObject::Create("Overrider");
        object->AddComponent<LevelStageOverrider>()->debugScene = scene;
        ASSERT_TRUE(LoadMain(true, false));
        EXPECT_EQ(Progress().m_level, level) << scene;
        EXPECT_EQ(Progress().m_stage, 0);
        Step();
        EXPECT_EQ(World().FindObjectOfType<LevelStageOverrider>(), nullptr);
    }
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "Nowhere"));
}

}  // namespace
