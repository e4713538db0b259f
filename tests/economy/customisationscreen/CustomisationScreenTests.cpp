/*
 * Drives the customisation screen through its tabs, its random unlock button and the bank, then
 * checks the money, the inventory and the scene objects. Each test builds its screen over the
 * store of ScreenTestWorld, whose bank starts at 0, so the money added before or after MakeScreen
 * decides which tab opens and what can be bought. A random unlock is spread over frames: the press
 * raises the input blocker, and the payment and the unlock are checked only after RunRoulette has
 * stepped the world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/customisationscreen/ObjectCustomisationCategoryUIItem.h"
#include "platform/math/Random.h"
#include "tests/economy/customisationscreen/ScreenTestWorld.h"

namespace {

using CustomisationScreenTest = ScreenTestWorld;

TEST_F(CustomisationScreenTest, OneTabPerCategoryAndThePanelHoldsTheFirstCategorysItems) {
    ObjectCustomisationScreen* screen = MakeScreen();
    ASSERT_NE(screen->CurrentSelectedTab(), nullptr);
    EXPECT_EQ(screen->CurrentSelectedTab()->categoryData(), m_hats);
    // Hats holds cap, beret, top and fez. Top has a price of its own, so only the other three
    // count for random unlocks.
    EXPECT_EQ(screen->SpawnedButtons().size(), 4u);
    EXPECT_EQ(screen->AvailableRandomUnlockButtons().size(), 3u);
    EXPECT_NE(screen->TabOf(m_store->Categories()[1]), nullptr);
    EXPECT_FALSE(Blocked(screen));
}

TEST_F(CustomisationScreenTest, TheFirstTabIsTheCategoryOfTheMostExpensiveAffordableItem) {
    // The money has to be there before the screen is made, as the first tab is chosen then. With
    // 100 both top (40) and pin (60) are affordable and 60 wins, so Pins opens although Hats comes
    // first in the order.
    m_bank->AddMoney(100, std::nullopt, "collect", "");
    ObjectCustomisationScreen* screen = MakeScreen();
    EXPECT_EQ(screen->CurrentSelectedTab()->categoryData(), m_store->Categories()[1]);  // the pin at 60
}

TEST_F(CustomisationScreenTest, TheRandomPriceFollowsTheUnlocksBoughtAndTheLastPriceRepeats) {
    ObjectCustomisationScreen* screen = MakeScreen();
    m_bank->AddMoney(1000, std::nullopt, "collect", "");
    EXPECT_EQ(RandomPrice(screen), "100");
    screen->UnlockRandomPressed();
    EXPECT_TRUE(Blocked(screen));
    RunRoulette();
    EXPECT_FALSE(Blocked(screen));
    EXPECT_EQ(Bought(), 1);
    // The first unlock costs 100 (1000 to 900) and the second 250 (900 to 650). With only two
    // prices in the list, the third unlock is offered at 250 again.
    EXPECT_EQ(m_bank->Money(""), 900);
    EXPECT_EQ(screen->AvailableRandomUnlockButtons().size(), 2u);
    EXPECT_EQ(RandomPrice(screen), "250");
    screen->UnlockRandomPressed();
    RunRoulette();
    EXPECT_EQ(m_bank->Money(""), 650);
    EXPECT_EQ(RandomPrice(screen), "250");
}

TEST_F(CustomisationScreenTest, TheRouletteCirclesFromItsStartSlowingEachPass) {
    // Four positions, start 2, three passes: 12 steps that wrap as 2, 3, 0, 1. The wait grows by
    // its base each pass, so 0.06, 0.12 and then 0.18 seconds.
    const auto steps = ObjectCustomisationScreen::RouletteOrder(4, 2, 3, 0.06f);
    ASSERT_EQ(steps.size(), 12u);
    const std::vector<int> positions = {2, 3, 0, 1};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].position, positions[i % 4]);
        EXPECT_FLOAT_EQ(steps[i].wait, 0.06f * static_cast<float>(i / 4 + 1));
    }
    // No positions or no passes gives an empty list.
    EXPECT_TRUE(ObjectCustomisationScreen::RouletteOrder(0, 0, 3, 0.06f).empty());
    EXPECT_TRUE(ObjectCustomisationScreen::RouletteOrder(4, 1, 0, 0.06f).empty());
}

TEST_F(CustomisationScreenTest, OnASeededRandomSourceTheRouletteLandsOnTheDrawnButton) {
    ObjectCustomisationScreen* screen = MakeScreen();
    for (int seed : {1, 7, 12345}) {
        // Each seed needs the same start: the three items locked again, the unlock count back at 0
        // so the price is 100, and exactly that much money. The list of available buttons is then
        // rebuilt to match.
        for (const char* id : {"cap", "beret", "fez"}) m_store->Inventory().LockItemWithClientId(id);
        Brenlo::SetInt(ObjectCustomisationManager::RANDOM_UNLOCK_INDEX, 0, "hats");
        m_bank->OverrideMoney(100, "");
        screen->FindAvailableButtons();
        ASSERT_EQ(screen->AvailableRandomUnlockButtons().size(), 3u);
        // The draw the roulette will make from this seed names the button it lands on.
        engine::Random::InitState(seed);
        const int r = engine::Random::Range(0, 3);
        const auto& landing = screen->AvailableRandomUnlockButtons()[static_cast<size_t>(r)];
        // The id is copied out first, because a successful unlock shrinks the available list.
        const std::string id = landing->CustomisationItemData()->clientID;
        // The peek above used up a draw, so the source is seeded again to make the roulette repeat
        // it.
        engine::Random::InitState(seed);
        screen->UnlockRandomPressed();
        RunRoulette();
        for (const char* other : {"cap", "beret", "fez"})
            EXPECT_EQ(m_store->HasUnlocked(other), id == other) << seed << " " << other;
    }
}

TEST_F(CustomisationScreenTest, ARefusedRandomUnlockChangesNothingAndTheBlockerStillHides) {
    ObjectCustomisationScreen* screen = MakeScreen();
    m_bank->AddMoney(100, std::nullopt, "collect", "");
    screen->UnlockRandomPressed();
    // The press was affordable, so the refusal shows that the money is checked again when the
    // roulette ends.
    m_bank->OverrideMoney(10, "");  // spent elsewhere while the roulette runs
    RunRoulette();
    EXPECT_FALSE(Blocked(screen));
    EXPECT_EQ(Bought(), 0);
    EXPECT_EQ(m_bank->Money(""), 10);
    EXPECT_EQ(screen->AvailableRandomUnlockButtons().size(), 3u);
    for (const auto& button : screen->AvailableRandomUnlockButtons())
        EXPECT_EQ(button->CustomisationItemData()->price, 0);
}

TEST_F(CustomisationScreenTest, TheRandomButtonHidesAtTheMinimumAndNothingRunsWithoutButtons) {
    // The button shows only while the minimum is below the number of available buttons: 3 < 3
    // fails, so it hides.
    ObjectCustomisationScreen* screen = MakeScreen(R"(, "m_minButtonsAvailable": 3)");
    EXPECT_FALSE(RandomShown(screen));
    ObjectCustomisationScreen* loose = MakeScreen(R"(, "m_minButtonsAvailable": -1)");
    EXPECT_TRUE(RandomShown(loose));
    // The pins panel holds no random-unlock item: the button shows (-1 < 0) but nothing starts.
    m_bank->AddMoney(1000, std::nullopt, "collect", "");
    loose->CategoryTabPressed(loose->TabOf(m_store->Categories()[1]));
    EXPECT_TRUE(loose->AvailableRandomUnlockButtons().empty());
    EXPECT_TRUE(RandomShown(loose));
    loose->UnlockRandomPressed();
    RunRoulette();
    EXPECT_FALSE(Blocked(loose));
    EXPECT_EQ(m_bank->Money(""), 1000);
}

TEST_F(CustomisationScreenTest, TheTabBadgeShowsExactlyWhileTheRandomUnlockIsAffordable) {
    ObjectCustomisationScreen* screen = MakeScreen();
    engine::GameObject* hatsBadge = Child(screen->TabOf(m_hats)->GetGameObject(), "Badge");
    engine::GameObject* pinsBadge = Child(screen->TabOf(m_store->Categories()[1])->GetGameObject(), "Badge");
    EXPECT_FALSE(hatsBadge->IsActiveSelf());
    m_bank->AddMoney(100, std::nullopt, "collect", "");
    EXPECT_TRUE(hatsBadge->IsActiveSelf());
    EXPECT_FALSE(pinsBadge->IsActiveSelf());  // no prices: never affordable
    // This leaves 50, which would still buy top at 40. The badge follows the random price of 100
    // and goes out.
    m_bank->Purchase(50, "", "");
    EXPECT_FALSE(hatsBadge->IsActiveSelf());
}

}  // namespace
