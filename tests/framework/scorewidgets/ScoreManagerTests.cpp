/*
 * Exercises the score records and the widget that shows them. Scores change through the
 * ScoreManager singleton, which keeps a stored best and a run best per placement and raises events
 * that a test can subscribe to. UpdateScores takes the current score into the records and then
 * clears it, so the order of setting, updating and reading matters. A game-over widget makes that
 * update itself in the frame in which it shows its values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "framework/scorewidgets/ScoreManager.h"
#include "framework/scorewidgets/ScoreWidget.h"
#include "framework/scorewidgets/ScoreWidgetTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

namespace {

using BNGameplay::ScoreManager;
using BNGameplay::ScoreWidget;

class ScoreTest : public BrenloTestWorld {
protected:
    ScoreTest() { BNGameplay::RegisterScoreWidgetsTypes(); }

    engine::Text* Label(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
};

TEST_F(ScoreTest, SetScoreRaisesOnlyOnChangeAndAddScoreAlwaysRaises) {
    std::vector<int> raised;
    auto subscription = ScoreManager::ScoreChanged.Subscribe([&](int score) { raised.push_back(score); });
    ScoreManager* scores = ScoreManager::Instance();
    // The score is already 0, so this raises nothing, while AddScore(0) below raises 5 again
    // without any change.
    scores->SetScore(0);
    scores->SetScore(5);
    scores->SetScore(5);
    scores->AddScore(0);
    scores->AddScore(3);
    EXPECT_EQ(raised, (std::vector<int>{5, 5, 8}));
}

TEST_F(ScoreTest, PlacementsKeepSeparateStoredAndRunBests) {
    ScoreManager* scores = ScoreManager::Instance();
    scores->SetScore(40);
    scores->UpdateScores();
    // The literal name pins where the default placement's best is stored. Under another name,
    // values already saved would no longer be found.
    EXPECT_EQ(Brenlo::GetInt(BNCore::BucketGameplaySubmodule::BEST_SCORE, 0, "Detaulf"), 40);
    int placementEvents = 0;
    auto subscription = ScoreManager::PlacementChanged.Subscribe([&] { ++placementEvents; });
    scores->ChangePlacement("Hard");
    EXPECT_EQ(scores->BestScore(), 0);
    EXPECT_EQ(scores->BestSessionScore(), 0);
    scores->SetScore(7);
    scores->UpdateScores();
    // UpdateScores has cleared the 7 after recording it for Hard.
    EXPECT_EQ(scores->Score(), 0);
    scores->ChangePlacement("Hard");  // the same: nothing
    scores->ChangePlacement(ScoreManager::DEFAULT);
    // One event for the move to Hard and one for the move back.
    EXPECT_EQ(placementEvents, 2);
    EXPECT_EQ(scores->BestScore(), 40);
    EXPECT_EQ(scores->BestSessionScore(), 40);
    EXPECT_EQ(scores->GetBestScore("Hard"), 7);
    EXPECT_EQ(scores->GetBestScore(), 40);
}

TEST_F(ScoreTest, GameOverScoreEqualToTheBestIsNoNewBest) {
    ScoreManager* scores = ScoreManager::Instance();
    scores->SetScore(20);
    scores->UpdateScores();
    scores->SetScore(20);

    engine::GameObject* object = engine::GameObject::Create("GameOver");
    auto* widget = object->AddComponent<ScoreWidget>();
    // The fields are filled in before Step, because the widget acts on them during that frame.
    widget->m_where = ScoreWidget::TYPE::GAMEOVER;
    widget->m_score = Label("Score");
    widget->m_bestScore = Label("Best");
    widget->m_suffix = "pts";
    engine::GameObject* bestTag = engine::GameObject::Create("BestTag");
    engine::GameObject* runTag = engine::GameObject::Create("RunTag");
    engine::GameObject* hideOnBest = engine::GameObject::Create("HideOnBest");
    widget->m_bestTag = bestTag;
    widget->m_dailyBestTag = runTag;
    widget->m_toDisableOnBest = {engine::Ref<engine::GameObject>(hideOnBest)};
    Step();

    // A new best has to be higher than the old one: 20 against 20 turns both tags off and leaves
    // the other object on.
    EXPECT_FALSE(bestTag->IsActiveSelf());
    EXPECT_FALSE(runTag->IsActiveSelf());
    EXPECT_TRUE(hideOnBest->IsActiveSelf());
    EXPECT_EQ(widget->m_score->GetText(), "20pts");
    EXPECT_EQ(widget->m_bestScore->GetText(), "20pts");
    EXPECT_EQ(scores->Score(), 0);  // the records were updated after showing
}

TEST_F(ScoreTest, GameOverNewBestShowsTheTagAndTheValuesReadBeforeTheUpdate) {
    ScoreManager* scores = ScoreManager::Instance();
    scores->SetScore(30);
    engine::GameObject* object = engine::GameObject::Create("GameOver");
    auto* widget = object->AddComponent<ScoreWidget>();
    widget->m_where = ScoreWidget::TYPE::GAMEOVER;
    // Even with this set, the label shows 0, the best from before the 30 was recorded. The score
    // label and the run tag stay unset, so the widget must also cope with empty references.
    widget->m_useUpdatedRecords = true;
    widget->m_bestScore = Label("Best");
    engine::GameObject* bestTag = engine::GameObject::Create("BestTag");
    bestTag->SetActive(false);
    widget->m_bestTag = bestTag;
    Step();
    EXPECT_TRUE(bestTag->IsActiveSelf());
    EXPECT_EQ(widget->m_bestScore->GetText(), "0");
    EXPECT_EQ(scores->BestScore(), 30);
}

TEST_F(ScoreTest, AGameWidgetFollowsTheScore) {
    engine::GameObject* object = engine::GameObject::Create("Hud");
    auto* widget = object->AddComponent<ScoreWidget>();
    widget->m_where = ScoreWidget::TYPE::GAME;
    widget->m_score = Label("Score");
    Step();
    EXPECT_EQ(widget->m_score->GetText(), "0");
    ScoreManager::Instance()->AddScore(12);
    // No Step comes in between, so the label has to change during AddScore itself and not in a
    // later frame.
    EXPECT_EQ(widget->m_score->GetText(), "12");
}

}  // namespace
