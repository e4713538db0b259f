/*
 * Follows a level controller from loading through activation to its kill target. A stage is loaded
 * with its level objects off, the first game-started event activates it, and kill events then move
 * the count that is reported as zombies remaining and as a progress fraction. The fixture records
 * those reports in order, so tests compare whole sequences as well as final values. The count is
 * stored per level on auto-save and read back at activation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/save/AutoSaveManager.h"
#include "framework/levels/LevelOrderManager.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelGuideTargets.h"
#include "game/flow/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace {

// One key serves all levels; the level number, passed as text in the last argument of SetInt and
// GetInt, keeps their counts apart.
constexpr const char* KILLS_KEY = "tolat_heads_collected";

class LevelControllerTest : public FlowTestWorld {
protected:
    // Subscribes before a stage is loaded, so the lists also hold the reports made at activation.
    LevelControllerTest() {
        WriteStage("StageA");
        WriteStage("StageB");
        WriteStage("StageC");
        m_remaining = GameplayEvents::NotifyRemainingZombies.Subscribe(
            [this](int32_t remaining) { m_remainingSeen.push_back(remaining); });
        m_progressBar =
            GameplayEvents::ProgressBar.Subscribe([this](float f) { m_progressSeen.push_back(f); });
        m_activated = LevelController::LevelActivated.Subscribe([this] { ++m_activatedCount; });
    }

    // The main scene without a game manager, and the current stage loaded.
    LevelController* LoadStage() {
        // Null tells the test that the main scene failed to load, which is why callers assert on
        // the result first.
        if (!LoadMain(true, false)) return nullptr;
        LevelManager::Instance()->LoadCurrentStage();
        // Gives the stage's controller the frames it needs to start; it is still waiting for the
        // game to start when this returns.
        Step(2);
        return World().FindObjectOfType<LevelController>();
    }
    // A child of the first stage's root: 1 the level object "Zone", 2 the level-complete trigger.
    engine::GameObject* StageChild(int index) {
        // Goes through the controller's parent, the stage root. Indices follow the order in the
        // scene file, where 0 is the controller itself.
        engine::Transform* root = World().FindObjectOfType<LevelController>()->GetTransform()->GetParent();
        return root->GetChild(index)->GetGameObject();
    }
    // The events carry no zombie data: the count depends on how many arrive, not on what they
    // hold.
    static void Kill(int n) {
        for (int i = 0; i < n; ++i) GameplayEvents::SendZombieKilledEvent(nullptr);
    }

    std::vector<int32_t> m_remainingSeen;
    std::vector<float> m_progressSeen;
    int m_activatedCount = 0;

private:
    engine::Subscription m_remaining;
    engine::Subscription m_progressBar;
    engine::Subscription m_activated;
};

TEST_F(LevelControllerTest, LevelObjectsStayOffUntilTheFirstGameStartedAndLaterOnesAreIgnored) {
    LevelController* controller = LoadStage();
    ASSERT_NE(controller, nullptr);
    // The zone is authored active, so finding it off shows that the controller switched it.
    EXPECT_FALSE(StageChild(1)->IsActiveSelf());
    EXPECT_FALSE(StageChild(2)->IsActiveSelf());
    EXPECT_EQ(LevelGuideTargets::Current(), controller);
    Kill(3);  // not active yet: ignored
    EXPECT_EQ(controller->GetKillCount(), 0);

    GameplayEvents::SendGameStartedEvent();
    EXPECT_TRUE(controller->IsGameStarted());
    EXPECT_TRUE(StageChild(1)->IsActiveSelf());
    EXPECT_EQ(controller->GetKillTarget(), 10);
    EXPECT_EQ(m_remainingSeen, std::vector<int32_t>{10});
    EXPECT_EQ(m_activatedCount, 0);  // a frame later
    Step();
    EXPECT_EQ(m_activatedCount, 1);
    // Both reports made by the end of this frame read 0 of 10 kills.
    EXPECT_EQ(m_progressSeen, (std::vector<float>{0.0f, 0.0f}));

    Kill(2);
    GameplayEvents::SendGameStartedEvent();  // already active: the count is not read again
    EXPECT_EQ(controller->GetKillCount(), 2);
    Step();
    // The repeated event must not queue another activation for the next frame.
    EXPECT_EQ(m_activatedCount, 1);
}

TEST_F(LevelControllerTest, KillsCountTowardTheTargetAndStopReportingOnceItIsReached) {
    LevelController* controller = LoadStage();
    ASSERT_NE(controller, nullptr);
    GameplayEvents::SendGameStartedEvent();
    // Drops the reports from activation, so index 0 below belongs to the first kill.
    m_remainingSeen.clear();
    m_progressSeen.clear();
    // Two more than the target of 10. The remaining count runs from 9 down to 0 and the fifth kill
    // gives 5 / 10 = 0.5; kills 11 and 12 raise the count to 12 without a report.
    Kill(12);
    EXPECT_EQ(controller->GetKillCount(), 12);
    // The tenth kill meets the target and starts the gate sequence; later kills only count.
    ASSERT_EQ(m_remainingSeen.size(), 10u);
    EXPECT_EQ(m_remainingSeen[0], 9);
    EXPECT_EQ(m_remainingSeen[9], 0);
    ASSERT_EQ(m_progressSeen.size(), 10u);
    EXPECT_FLOAT_EQ(m_progressSeen[4], 0.5f);
    EXPECT_FLOAT_EQ(m_progressSeen[9], 1.0f);
    EXPECT_TRUE(controller->IsCinematicTriggered());
}

TEST_F(LevelControllerTest, TheCountIsSavedPerLevelOnAutoSaveAndReadBackAtActivation) {
    Progress().m_level = 1;
    // Two different counts, so reading or writing under the wrong level gives a wrong number.
    Brenlo::SetInt(KILLS_KEY, 7, "1");
    Brenlo::SetInt(KILLS_KEY, 3, "0");
    LevelController* controller = LoadStage();
    ASSERT_NE(controller, nullptr);
    // The stored count has not been read yet; saving now would replace the 7 with the controller's
    // own 0.
    BNCore::AutoSaveManager::AutoSaveEvent().Send();  // not active: saves nothing
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "1"), 7);

    GameplayEvents::SendGameStartedEvent();
    EXPECT_EQ(controller->GetKillCount(), 7);
    EXPECT_EQ(controller->GetKillTarget(), 20);
    Kill(4);
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "1"), 7);  // only the auto-save stores it
    BNCore::AutoSaveManager::AutoSaveEvent().Send();
    // 7 read at activation plus 4 kills; the count of level 0 stays as it was.
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "1"), 11);
    EXPECT_EQ(Brenlo::GetInt(KILLS_KEY, -1, "0"), 3);
}

TEST_F(LevelControllerTest, ATargetAlreadyMetShowsNoneRemainingAndAFullBar) {
    Brenlo::SetInt(KILLS_KEY, 15, "0");
    ASSERT_NE(LoadStage(), nullptr);
    GameplayEvents::SendGameStartedEvent();
    // 15 kills against a target of 10: the remaining count stops at 0 instead of -5, while the
    // fraction is passed on unclamped as 1.5.
    EXPECT_EQ(m_remainingSeen, std::vector<int32_t>{0});
    EXPECT_FLOAT_EQ(m_progressSeen.at(0), 1.5f);
}

TEST_F(LevelControllerTest, AKillTargetOfZeroGivesAFullBarInsteadOfNotANumber) {
    // Replaces the fixture's level data and must come before the load that reads it.
    WriteAsset(
        "Resources/Levels/Level0.asset.json",
        R"({"type": "LevelData", "fields": {"zombieKillTarget": 0, "levelTexture": {"asset": "Levels/Zones"}}})");
    ASSERT_NE(LoadStage(), nullptr);
    GameplayEvents::SendGameStartedEvent();
    Step();
    EXPECT_EQ(m_remainingSeen, std::vector<int32_t>{0});
    // Without this check an empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(m_progressSeen.empty());
    // 0 / 0 would be not-a-number, which equals nothing, so the comparison also catches that.
    for (float f : m_progressSeen) EXPECT_EQ(f, 1.0f);
}

TEST_F(LevelControllerTest, TheLastControllerToStartProvidesTheGuideTargets) {
    LevelController* first = LoadStage();
    ASSERT_NE(first, nullptr);
    // Loading the next stage leaves the first one open, so both controllers exist and can be
    // compared.
    LevelManager::Instance()->LoadNextStage();
    Step(2);
    LevelController* second = LevelGuideTargets::Current();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_NE(second->GetFurnaceTarget(), first->GetFurnaceTarget());
    // It provides the targets from its start on, before any game-started event has activated it.
    EXPECT_FALSE(second->IsGameStarted());
}

}  // namespace
