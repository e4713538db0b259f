/*
 * Runs the progress-reward flow from request to answer: a level adds a percentage to the next
 * locked cosmetic, a popup fills its bar, and a full item is given, offered for a video or
 * declined. The fixture builds three cosmetics, starts flows through Run and collects the answers
 * and the fill events. Time moves only through Step, so the step counts are chosen to land before
 * or after the popup's waits. Saved progress and settings must be in place before Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/progressrewards/PopUpProgressReward.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/economy/support/RewardTestWorld.h"

namespace {

using Result = ProgressRewardManager::Result;
using P = BNAnalytics::AnalyticParameterTypes;

// The cosmetics give the rewards: a (the default, owned), then b and c. Each level adds 25 %, a
// bar fills in 1 s, and the reward is given without a video.
class ProgressRewardTest : public RewardTestWorld {
protected:
    // The assets must be written before Resources::Load reads them, and the cosmetics must stand
    // before a flow starts, since they decide which item is next. As a is owned from the start, b
    // fills first and c follows.
    ProgressRewardTest() {
        CopyShippedPopup("PopUpProgressReward");
        for (const char* id : {"a", "b", "c"}) {
            WriteAsset(std::string("Resources/Skins/") + id + ".asset.json",
                       std::string(R"({"type": "CosmeticData", "fields": {"clientID": ")") + id + R"("}})");
        }
        WriteAsset("Resources/Prefabs/Cosmetics.prefab.json",
                   R"({"id": 1, "name": "Cosmetics", "components": [
            {"type": "CosmeticManager", "fields": {"m_subKey": "skins",
                "m_cosmetics": [{"asset": "Skins/a"}, {"asset": "Skins/b"}, {"asset": "Skins/c"}],
                "m_defaultCosmetic": {"asset": "Skins/a"}}}]})");
        auto& settings = ProgressSettings();
        settings.isEnabled = true;
        settings.progressTowardsRewardDefault = 25;
        settings.fillLerpTime = 1000;
        m_cosmetics = engine::Instantiate(engine::Resources::Load<CosmeticManager>("Prefabs/Cosmetics"));
        m_manager = ProgressRewardManager::Instance();
        m_subs.push_back(
            ProgressRewardManager::ItemFillEndedEvent.Subscribe([this](const std::string& id, bool unlocked) {
                m_fillEnded.push_back(id + (unlocked ? " 1" : " 0"));
            }));
    }

    // Keeps the answers in order, so a test can tell no answer, one answer and a repeated one
    // apart.
    void Run(int level = 0) {
        m_manager->TryDoUnlockFlow(level, [this](Result result) { m_results.push_back(result); });
    }
    // The saved percentage of one item; the id is part of the lookup, so b and c progress
    // separately.
    static float Progress(const std::string& id) {
        return Brenlo::GetFloat(ProgressRewardManager::CURRENT_PROGRESS, 0.0f, id);
    }
    PopUpProgressReward* Popup() { return World().FindObjectOfType<PopUpProgressReward>(); }
    // Takes the first sent progress_reward event whose string parameter 0 is the item and reads
    // its bool parameter 0. No value means nothing was reported, which differs from a reported
    // refusal.
    std::optional<bool> TakenReported(const std::string& id) const {
        for (const auto& event : m_analytics->Sent()) {
            if (event->EventName() == "progress_reward" && RecordingAnalytics::Str(*event, 0) == id)
                return event->GetDictValue<P::GenericParameter0<bool>, bool>();
        }
        return std::nullopt;
    }

    CosmeticManager* m_cosmetics = nullptr;
    ProgressRewardManager* m_manager = nullptr;
    std::vector<Result> m_results;
    std::vector<std::string> m_fillEnded;
    // Declared last and so destroyed first, before m_fillEnded, which the handler writes to
    // through the captured fixture.
    std::vector<engine::Subscription> m_subs;
};

TEST_F(ProgressRewardTest, EachCompletionAddsItsOverrideOrTheDefault) {
    ProgressSettings().progressTowardsRewardDefault = 20;
    // The negative entry at index 1 and the index 3 past the end of the list both fall back to the
    // default of 20.
    ProgressSettings().progressTowardsRewardOverride = std::vector<int32_t>{50, -1, 30};
    std::vector<int> added;
    for (int i = 0; i < 4; ++i) added.push_back(m_manager->GetRewardIncreaseForLevel(i));
    EXPECT_EQ(added, (std::vector<int>{50, 20, 30, 20}));
}

TEST_F(ProgressRewardTest, TheCompletionsNeededDropWhatPassesTheTargetAndNeverHangOnZero) {
    struct Case {
        int defaultReward;
        std::optional<std::vector<int32_t>> overrides;
        int index;
        int completions;
    };
    // An item needs 100, and an overshoot is not carried over. With overrides 70 and 70 the first
    // item is done after 2 completions, at 140; the second starts from 0 and needs ten more at 10
    // each, so 12 in all, where carrying the 40 would give 8. The answer is -1 when what is left
    // to add can never reach the target.
    const std::vector<Case> cases = {
        {25, std::nullopt, 0, 4},
        {25, std::nullopt, 1, 8},
        {10, std::vector<int32_t>{70, 70}, 0, 2},
        {10, std::vector<int32_t>{70, 70}, 1, 12},
        {0, std::nullopt, 0, -1},
        {-5, std::nullopt, 2, -1},
        {0, std::vector<int32_t>{60, 60}, 0, 2},
        {0, std::vector<int32_t>{60, 60}, 1, -1},
    };
    for (const Case& c : cases) {
        ProgressSettings().progressTowardsRewardDefault = c.defaultReward;
        ProgressSettings().progressTowardsRewardOverride = c.overrides;
        EXPECT_EQ(m_manager->GetUnlockByIndex(c.index), c.completions)
            << "default " << c.defaultReward << ", index " << c.index;
    }
}

TEST_F(ProgressRewardTest, AFillFromNinetyStopsAtTheTargetAndTheRewardIsGivenAtOnce) {
    // 90 + 25 would make 115, so the fill has to be cut off at 100.
    Brenlo::SetFloat(ProgressRewardManager::CURRENT_PROGRESS, 90.0f, "b");
    Run();
    PopUpProgressReward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The popup is destroyed after its outro, which leaves the plain pointer dangling; the Ref
    // turns false instead and can still be tested.
    const engine::Ref<PopUpProgressReward> alive(popup);
    EXPECT_EQ(popup->GetTransform()->GetParent(), m_canvas->GetTransform());
    EXPECT_TRUE(PopUpProgressReward::IsShowing());

    Run();  // a second request while one shows: no popup, no answer
    EXPECT_TRUE(m_results.empty());

    Step(20, 0.1);  // 0.5 s wait, then the 1 s fill
    EXPECT_EQ(m_fillEnded, (std::vector<std::string>{"b 1"}));
    EXPECT_FLOAT_EQ(Progress("b"), 100.0f);
    EXPECT_TRUE(m_cosmetics->HasUnlockedCosmetic("b"));
    EXPECT_EQ(TakenReported("b"), std::optional<bool>(true));
    Step(15, 0.1);  // the success delay, then the outro
    EXPECT_EQ(m_results, (std::vector<Result>{Result::AdRewardShown}));
    EXPECT_FALSE(alive);
    EXPECT_FALSE(PopUpProgressReward::IsShowing());
}

TEST_F(ProgressRewardTest, WithoutFillTimeTheBarStandsAtItsTargetAtOnceAndAShortFillWaitsToGoOn) {
    ProgressSettings().fillLerpTime = 0;
    Run();
    ASSERT_NE(Popup(), nullptr);
    Step(6, 0.1);  // past the 0.5 s wait
    EXPECT_EQ(m_fillEnded, (std::vector<std::string>{"b 0"}));
    EXPECT_FLOAT_EQ(Progress("b"), 25.0f);
    bool shown = false;
    for (auto* text : Popup()->GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        shown = shown || text->GetText() == "25%";
    EXPECT_TRUE(shown);
    // These steps end 2.3 s after the start, before the close due at about 2.5 s (the 0.5 s wait
    // plus 2 s); the next four reach 2.7 s and pass it.
    Step(17, 0.1);
    EXPECT_TRUE(m_results.empty());
    Step(4, 0.1);  // still locked: 2 s later the popup closes
    EXPECT_EQ(m_results, (std::vector<Result>{Result::RewardInProgress}));
}

TEST_F(ProgressRewardTest, AnItemAlreadyAtItsTargetIsPassedOverForTheNext) {
    // A full but still locked b is skipped and reset, and the same Run gives its 25 to c, so b
    // raises no fill event.
    Brenlo::SetFloat(ProgressRewardManager::CURRENT_PROGRESS, 100.0f, "b");
    Run();
    Step(20, 0.1);
    EXPECT_TRUE(m_cosmetics->HasSkippedCosmetic("b"));
    EXPECT_FLOAT_EQ(Progress("b"), 0.0f);
    EXPECT_EQ(m_fillEnded, (std::vector<std::string>{"c 0"}));
    EXPECT_FLOAT_EQ(Progress("c"), 25.0f);
}

TEST_F(ProgressRewardTest, DecliningSkipsTheItemResetsItsProgressAndAnswersOnce) {
    ProgressSettings().useRewardAd = true;
    ProgressSettings().timeBeforeNoThanksShown = 1000;
    Brenlo::SetFloat(ProgressRewardManager::CURRENT_PROGRESS, 80.0f, "b");
    Run();
    PopUpProgressReward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    const engine::Ref<PopUpProgressReward> alive(popup);
    engine::GameObject* video =
        popup->GetGameObject()->GetTransform()->Find("Panel/RewardedVideoButton")->GetGameObject();
    engine::GameObject* noThanks =
        popup->GetGameObject()->GetTransform()->Find("Panel/NoThanksButton")->GetGameObject();
    // 1.6 s covers the wait and the fill, so the video button is up while the decline button waits
    // 1 s longer; 11 more steps reach 2.7 s.
    Step(16, 0.1);
    EXPECT_TRUE(video->IsActiveSelf());
    EXPECT_FALSE(noThanks->IsActiveSelf());
    Step(11, 0.1);
    EXPECT_TRUE(noThanks->IsActiveSelf());

    popup->OnNoThanksPressed();
    // The popup may be gone after the first press, hence the check before each further call. Only
    // one answer may come, and the late video must not unlock b.
    if (alive) alive->OnNoThanksPressed();
    if (alive) alive->OnRewardVideoComplete();  // too late: declined already
    Step(20, 0.1);
    EXPECT_EQ(m_results, (std::vector<Result>{Result::RewardRejected}));
    EXPECT_TRUE(m_cosmetics->HasSkippedCosmetic("b"));
    EXPECT_FALSE(m_cosmetics->HasUnlockedCosmetic("b"));
    EXPECT_FLOAT_EQ(Progress("b"), 0.0f);
    EXPECT_EQ(TakenReported("b"), std::optional<bool>(false));
}

TEST_F(ProgressRewardTest, TheRewardVideoGivesTheItemAndClosesWithTheAdResult) {
    ProgressSettings().useRewardAd = true;
    Brenlo::SetFloat(ProgressRewardManager::CURRENT_PROGRESS, 80.0f, "b");
    Run();
    const engine::Ref<PopUpProgressReward> alive(Popup());
    Step(16, 0.1);
    ASSERT_TRUE(alive);
    alive->OnRewardVideoComplete();
    // No step runs between these calls. The first completion settles the outcome, so the repeat
    // must not answer again and the press must not mark b as skipped.
    alive->OnRewardVideoComplete();
    alive->OnNoThanksPressed();
    Step(20, 0.1);
    EXPECT_EQ(m_results, (std::vector<Result>{Result::AdRewardShown}));
    EXPECT_TRUE(m_cosmetics->HasUnlockedCosmetic("b"));
    EXPECT_FALSE(m_cosmetics->HasSkippedCosmetic("b"));
}

TEST_F(ProgressRewardTest, EveryFlowThatOpensNothingStillAnswersPopupNotShown) {
    ProgressSettings().isEnabled = false;
    Run();
    // Enabled again, so that the second Run stops for another reason: there is no item to fill.
    ProgressSettings().isEnabled = true;
    m_cosmetics->UnlockCosmeticWithClientID("c", false);
    m_cosmetics->Inventory().SkipItemWithClientID("b");  // b declined, c owned: nothing is left to fill
    ASSERT_EQ(m_cosmetics->GetNextUnlock(false), nullptr);
    Run();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_results, (std::vector<Result>{Result::PopupNotShown, Result::PopupNotShown}));
}

TEST_F(ProgressRewardTest, WithoutARootCanvasTheFlowAnswersPopupNotShownAndKeepsTheProgress) {
    Brenlo::SetFloat(ProgressRewardManager::CURRENT_PROGRESS, 50.0f, "b");
    RemoveRootCanvas();
    Run();
    // Three seconds would be enough for the wait and the fill. Progress still at 50 instead of 75
    // shows that no fill runs without a popup.
    Step(30, 0.1);
    EXPECT_EQ(m_results, (std::vector<Result>{Result::PopupNotShown}));
    EXPECT_FLOAT_EQ(Progress("b"), 50.0f);
    EXPECT_FALSE(PopUpProgressReward::IsShowing());
}

TEST_F(ProgressRewardTest, WhenEverythingIsOwnedNoPopupOpens) {
    m_cosmetics->UnlockCosmeticWithClientID("b", false);
    m_cosmetics->UnlockCosmeticWithClientID("c", false);
    Run();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_results, (std::vector<Result>{Result::PopupNotShown}));
}

}  // namespace
