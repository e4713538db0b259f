/*
 * Checks when the prize manager hands out keys, which prize and amount it reads for a position,
 * and how its unlock flow answers when no popup opens. The fixture fills the prize-box settings
 * with a small table. The tests then change settings or saved Brenlo values between calls, and the
 * manager has to follow them on its next call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/prizebox/PopUpPrizeBox.h"
#include "economy/prizebox/PrizeManager.h"
#include "tests/economy/prizebox/PrizeBoxTestWorld.h"

namespace {

class PrizeManagerTest : public PrizeBoxTestWorld {
protected:
    PrizeManagerTest() {
        PrizeSettings().enabled = true;
        PrizeSettings().giveKeyEveryX = 3;
        // Four entries with the last two repeating: positions 0 to 3 read the table directly, and
        // later ones go back by 2 until they land on 30 or 40.
        PrizeSettings().prizeOrder = std::vector<int32_t>{10, 20, 30, 40};
        PrizeSettings().repeatLastXPrizeOrder = 2;
    }
    PrizeManager& Manager() { return *PrizeManager::Instance(); }
};

// Zero divides evenly by 3, so level 0 needs its own refusal. The count of 1 shows that asking
// WillLevelGiveKey adds no key and that level 7 gave none.
TEST_F(PrizeManagerTest, KeysComeEveryXLevelsAndNeverAtLevelZero) {
    for (int level : {3, 6, 9}) EXPECT_TRUE(Manager().WillLevelGiveKey(level)) << level;
    for (int level : {0, 1, 4, 8}) EXPECT_FALSE(Manager().WillLevelGiveKey(level)) << level;
    EXPECT_TRUE(Manager().TryGiveKey(6));
    EXPECT_FALSE(Manager().TryGiveKey(7));
    EXPECT_EQ(Manager().GetKeyCount(), 1);

    // An interval of 0 has to be refused before anything is divided by it.
    PrizeSettings().giveKeyEveryX = 0;
    EXPECT_FALSE(Manager().WillLevelGiveKey(3));
    PrizeSettings().giveKeyEveryX = 3;
    PrizeSettings().enabled = false;
    EXPECT_FALSE(Manager().WillLevelGiveKey(3));
    m_settings->m_document->gameplaySettings.reset();
    EXPECT_FALSE(Manager().IsEnabled());
}

TEST_F(PrizeManagerTest, PositionsPastTheTableRepeatItsLastEntries) {
    struct Case {
        int repeat;
        int position;
        int prize;
    };
    // Repeat 2: 5 -> 3 (40), 6 -> 4 -> 2 (30), 7 -> 3. A repeat below 1 (an absent value reads 0)
    // counts as 1, so the last entry repeats instead of the wrap never ending.
    for (const Case& c : std::vector<Case>{{2, 0, 10},
                                           {2, 3, 40},
                                           {2, 5, 40},
                                           {2, 6, 30},
                                           {2, 7, 40},
                                           {0, 6, 40},
                                           {-5, 1000000, 40},
                                           {1, 4, 40},
                                           {4, 4, 10}}) {
        PrizeSettings().repeatLastXPrizeOrder = c.repeat;
        EXPECT_EQ(Manager().GetWrappedPrize(c.position), c.prize) << c.repeat << " " << c.position;
    }
}

TEST_F(PrizeManagerTest, AnEmptyOrAbsentPrizeTableGivesNothing) {
    PrizeSettings().prizeOrder = std::vector<int32_t>{};
    EXPECT_EQ(Manager().GetWrappedPrize(5), 0);
    PrizeSettings().prizeOrder.reset();
    EXPECT_EQ(Manager().GetWrappedPrize(0), 0);
    for (int prize : Manager().GetNextUnlocks()) EXPECT_EQ(prize, 0);
}

TEST_F(PrizeManagerTest, AmountsGrowWithVisitsAndRoundHalfToEven) {
    // Saved visits raise what GetWrappedPrize returns; the table tests read the bare entries
    // because they save no visits.
    Brenlo::SetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, 2);
    EXPECT_EQ(Manager().GetWrappedPrize(1), 60);  // scalar 1, (2 + 1) x 20
    Brenlo::SetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, 0);
    PrizeSettings().prizeOrderScalar = 0.5f;
    // With no visits and a scalar of 0.5 both products end in a half: one goes down to 2, the
    // other up to 4. Rounding halves up would give 3 for the first.
    EXPECT_EQ(Manager().GetPrizeAmountScaled(5), 2);   // 2.5
    EXPECT_EQ(Manager().GetPrizeAmountScaled(7), 4);   // 3.5
    EXPECT_EQ(Manager().GetPrizeAmountScaled(-8), 0);  // a negative remote amount takes nothing
}

TEST_F(PrizeManagerTest, TheNineNextPrizesStartAtTheSavedPosition) {
    // Positions 2 to 10 are read: 2 and 3 directly, then 4 wraps to 2, 5 to 3, and so on up to 10,
    // which lands on 2.
    Brenlo::SetInt(PrizeManager::PRIZE_BOX_CURRENT_INDEX, 2);
    const auto unlocks = Manager().GetNextUnlocks();
    EXPECT_EQ(std::vector<int>(unlocks.begin(), unlocks.end()),
              (std::vector<int>{30, 40, 30, 40, 30, 40, 30, 40, 30}));
}

TEST_F(PrizeManagerTest, TooFewKeysAnswersFalseAndStillCallsBack) {
    Brenlo::SetInt(PrizeManager::PRIZE_BOX_KEYS, 2);
    int called = 0;
    EXPECT_FALSE(Manager().TryDoUnlockFlow([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
}

TEST_F(PrizeManagerTest, WithoutARootCanvasNothingOpensTheKeysStayAndTheCallerHearsBack) {
    Brenlo::SetInt(PrizeManager::PRIZE_BOX_KEYS, 3);
    CopyShipped("Resources/Anim/PopUpSettings.controller.json");
    CopyShipped("Resources/Prefabs/Popups/PopUpPrizeBox.prefab.json");
    // The popup's files are in place, so the missing canvas is what stops it. A flow that took the
    // keys before opening would fail the count of 3 below.
    engine::Object::DestroyImmediate(m_canvas->GetGameObject());
    int called = 0;
    EXPECT_FALSE(Manager().TryDoUnlockFlow([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Manager().GetKeyCount(), 3);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
}

}  // namespace
