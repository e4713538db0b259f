/*
 * Checks how gifts of XP turn into levels under the three switches of Experience (accumulative,
 * reset on level up, loop the last level), and how the manager announces and saves the result.
 * Each test writes its own table of targets through MakeManager; Init then sets a level and XP
 * directly where a test starts further up. GiveXP returns whether the gift raised the level. Saved
 * values have to be written before the manager is made, because it reads them as it starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/experience/Experience.h"
#include "economy/experience/ExperienceManager.h"
#include "tests/economy/experience/ExperienceFixture.h"

namespace {

using ExperienceTest = ExperienceFixture;

TEST_F(ExperienceTest, AccumulativeXPCountsTotalsAndNormalisesWithinTheLevel) {
    Experience* xp = MakeManager({100, 250, 500})->GetComponent<Experience>();
    // Targets are totals here: 120 passes 100, and the bar shows the way from 100 to 250, which is
    // 20 of 150. Another 130 makes exactly 250, and reaching a target is enough.
    EXPECT_TRUE(xp->GiveXP(120));
    EXPECT_EQ(xp->Level(), 1);
    EXPECT_EQ(xp->CurrentXP(), 120);
    EXPECT_NEAR(xp->CurrentXPNormalized(), 20.0f / 150.0f, 1e-5f);
    EXPECT_TRUE(xp->GiveXP(130));
    EXPECT_EQ(xp->Level(), 2);
    EXPECT_EQ(xp->MaxLevel(), 3);
}

TEST_F(ExperienceTest, NonAccumulativeXPCarriesTheRemainderAndOneGiftRaisesOneLevel) {
    Experience* xp = MakeManager({100, 250, 500}, R"("m_accumulativeXP": false)")->GetComponent<Experience>();
    EXPECT_TRUE(xp->GiveXP(120));
    EXPECT_EQ(xp->Level(), 1);
    // The target of 100 is paid out of the 120, and the remaining 20 count towards a full 250.
    EXPECT_EQ(xp->CurrentXP(), 20);
    EXPECT_FLOAT_EQ(xp->CurrentXPNormalized(), 20.0f / 250.0f);

    xp->Init(0, 0);
    EXPECT_TRUE(xp->GiveXP(1000));
    EXPECT_EQ(xp->Level(), 1);
    // The 900 left would cover the next target of 250 too, but one gift gives at most one level.
    EXPECT_EQ(xp->CurrentXP(), 900);
}

TEST_F(ExperienceTest, ResetOnLevelUpStartsTheLevelAtZero) {
    Experience* xp = MakeManager({100, 250}, R"("m_resetXPOnLevelUp": true)")->GetComponent<Experience>();
    EXPECT_TRUE(xp->GiveXP(150));
    EXPECT_EQ(xp->CurrentXP(), 0);
}

TEST_F(ExperienceTest, PastTheTableNothingChangesUnlessTheLastTargetLoops) {
    Experience* plain = MakeManager({100, 250, 500})->GetComponent<Experience>();
    // Level 3 is past the last of three targets, so the gift is refused whole and the XP stays at
    // 600.
    plain->Init(3, 600);
    EXPECT_FALSE(plain->GiveXP(1000));
    EXPECT_EQ(plain->Level(), 3);
    EXPECT_EQ(plain->CurrentXP(), 600);
}

TEST_F(ExperienceTest, LoopingWithoutAccumulationNeedsTheLastTargetPerLevel) {
    Experience* xp = MakeManager({100, 250, 500}, R"("m_accumulativeXP": false, "m_loopLastLevel": true)")
                         ->GetComponent<Experience>();
    xp->Init(3, 0);
    // The last target of 500 applies again at each further level: 499 falls short, one more
    // reaches it, and paying it leaves 0.
    EXPECT_FALSE(xp->GiveXP(499));
    EXPECT_TRUE(xp->GiveXP(1));
    EXPECT_EQ(xp->Level(), 4);
    EXPECT_EQ(xp->CurrentXP(), 0);
    EXPECT_TRUE(xp->GiveXP(500));
    EXPECT_EQ(xp->Level(), 5);
}

TEST_F(ExperienceTest, LoopingAccumulativeLevelsUpAtEveryGiftAndTheBarReadsFull) {
    Experience* xp = MakeManager({100, 250, 500}, R"("m_loopLastLevel": true)")->GetComponent<Experience>();
    // The total already meets the last target and is never reduced, so even a gift of 1 raises a
    // level: 3 to 4 to 5.
    xp->Init(3, 500);
    EXPECT_TRUE(xp->GiveXP(1));
    EXPECT_TRUE(xp->GiveXP(1));
    EXPECT_EQ(xp->Level(), 5);
    // Target and last target are both 500: no way left to divide.
    EXPECT_EQ(xp->CurrentXPNormalized(), 1.0f);
}

TEST_F(ExperienceTest, EqualTargetsReadAsAFullBar) {
    Experience* xp = MakeManager({100, 100, 300})->GetComponent<Experience>();
    // Level 1 runs from 100 to 100, a span of zero, so the bar reads full instead of dividing by
    // it. The table with the single target 0 meets the same case without accumulation.
    EXPECT_TRUE(xp->GiveXP(100));
    EXPECT_EQ(xp->CurrentXPNormalized(), 1.0f);
    Experience* zero = MakeManager({0}, R"("m_accumulativeXP": false)")->GetComponent<Experience>();
    EXPECT_EQ(zero->CurrentXPNormalized(), 1.0f);
}

TEST_F(ExperienceTest, AnEmptyTableIsLevelZeroWithNoLevelUps) {
    // Looping is tried as well, since an empty table has no last target to repeat.
    for (const char* extra : {"", R"("m_loopLastLevel": true)"}) {
        Experience* xp = MakeManager({}, extra)->GetComponent<Experience>();
        EXPECT_FALSE(xp->GiveXP(1000));
        EXPECT_EQ(xp->Level(), 0);
        EXPECT_EQ(xp->MaxLevel(), 0);
        EXPECT_EQ(xp->CurrentXPNormalized(), 1.0f);
    }
}

TEST_F(ExperienceTest, TheManagerAnnouncesGiftsAndSavesLevelAndXP) {
    ExperienceManager* manager = MakeManager({100, 250, 500}, "", true)->GetComponent<ExperienceManager>();
    ASSERT_EQ(ExperienceManager::Instance(), manager);
    std::vector<float> bars;
    std::vector<int32_t> levels;
    // The callbacks write to the vectors by reference. The subscriptions are declared after them
    // and so are destroyed first.
    auto xpSub = ExperienceManager::XPChanged.Subscribe([&](float v) { bars.push_back(v); });
    auto levelSub = ExperienceManager::LevelUp.Subscribe([&](int32_t l) { levels.push_back(l); });

    manager->GiveXP(50);
    manager->GiveXP(70);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0], 0.5f);
    // The second gift reaches 120 and level 1. The bar announced with a level up is full, not the
    // 20 of 150 within the new level.
    EXPECT_EQ(bars[1], 1.0f);
    EXPECT_EQ(levels, std::vector<int32_t>{1});
    // The default of -1 tells a value that was never saved from a saved 0.
    EXPECT_EQ(Brenlo::GetInt(ExperienceManager::CURRENT_LEVEL, -1), 1);
    EXPECT_EQ(Brenlo::GetInt(ExperienceManager::CURRENT_XP, -1), 120);
}

TEST_F(ExperienceTest, ASavingManagerStartsFromTheSavedValues) {
    Brenlo::SetInt(ExperienceManager::CURRENT_LEVEL, 2);
    Brenlo::SetInt(ExperienceManager::CURRENT_XP, 300);
    ExperienceManager* manager = MakeManager({100, 250, 500}, "", true)->GetComponent<ExperienceManager>();
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->CurrentXP(), 300);
    // With 300 XP at level 2 the bar runs from 250 to 500, so it stands at 50 of 250.
    EXPECT_FLOAT_EQ(manager->CurrentXPNormalized(), 50.0f / 250.0f);
}

TEST_F(ExperienceTest, AManagerWithoutSavingNeitherReadsNorWrites) {
    Brenlo::SetInt(ExperienceManager::CURRENT_LEVEL, 2);
    ExperienceManager* manager = MakeManager({100, 250, 500})->GetComponent<ExperienceManager>();
    // The saved level 2 is ignored, and the gift below leaves the XP key unwritten.
    EXPECT_EQ(manager->Level(), 0);
    manager->GiveXP(10);
    EXPECT_EQ(Brenlo::GetInt(ExperienceManager::CURRENT_XP, -1), -1);
}

TEST_F(ExperienceTest, AManagerMadeOnDemandHasNoExperienceAndIgnoresGifts) {
    // With no manager in the world, Instance makes one, but without an Experience beside it. Gifts
    // then only log a warning and the level reads 0.
    ExperienceManager* manager = ExperienceManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->GiveXP(100);
    EXPECT_EQ(manager->Level(), 0);
    EXPECT_TRUE(LogContains(engine::LogLevel::Warning, "no Experience"));
}

}  // namespace
