/*
 * Presses single item buttons and checks the purchase, the equipping and the animation state that
 * follow. The tests find a button by its item's client id in the panel of the selected tab, so an
 * item in Pins needs its tab pressed first. Bank and inventory are changed directly to set up what
 * can be afforded or is already owned.
 */
#include <gtest/gtest.h>

#include "tests/economy/customisationscreen/ScreenTestWorld.h"

namespace {

using ItemButtonTest = ScreenTestWorld;

engine::Button* MainButton(ObjectCustomisationUIItem* item) {
    return item->GetComponent<engine::Button>();
}

TEST_F(ItemButtonTest, APricedItemIsBoughtOnlyWhenTheBankTakesTheMoney) {
    ObjectCustomisationScreen* screen = MakeScreen();
    ObjectCustomisationUIItem* top = ButtonOf(screen, "top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Child(top->GetGameObject(), "Price")->GetComponent<engine::Text>()->GetText(), "$40");
    EXPECT_EQ(top->LastState(), ObjectCustomisationUIItem::ANIM_CANTAFFORD);
    EXPECT_FALSE(MainButton(top)->GetInteractable());

    // Exactly the price is enough, and the button goes live on the bank's change with no step or
    // refresh in between.
    m_bank->AddMoney(40, std::nullopt, "collect", "");
    EXPECT_TRUE(MainButton(top)->GetInteractable());
    EXPECT_EQ(top->LastState(), ObjectCustomisationUIItem::ANIM_HIGHLIGHTEDAVAILABLE);
    // One press both buys and equips: the money drops from 40 to 0 and the state goes straight to
    // equipped.
    top->OnButtonPressed();
    EXPECT_TRUE(m_store->HasUnlocked("top"));
    EXPECT_EQ(m_bank->Money(""), 0);
    EXPECT_EQ(top->LastState(), ObjectCustomisationUIItem::ANIM_EQUIPPED);
}

TEST_F(ItemButtonTest, AnUnaffordableMultiEquipItemStaysLockedWhenPressed) {
    ObjectCustomisationScreen* screen = MakeScreen();
    screen->CategoryTabPressed(screen->TabOf(m_store->Categories()[1]));
    ObjectCustomisationUIItem* pin = ButtonOf(screen, "pin");
    ASSERT_NE(pin, nullptr);
    // One short of the price of 60, so the bank refuses while the button can still be pressed.
    m_bank->AddMoney(59, std::nullopt, "collect", "");
    // Multi-equip keeps the button live even though the price is not covered.
    EXPECT_TRUE(MainButton(pin)->GetInteractable());
    pin->OnButtonPressed();
    EXPECT_FALSE(m_store->HasUnlocked("pin"));
    EXPECT_EQ(m_bank->Money(""), 59);
}

TEST_F(ItemButtonTest, ALockedRandomUnlockItemCannotBePressedAndAnUnlockedOneEquips) {
    ObjectCustomisationScreen* screen = MakeScreen();
    m_bank->AddMoney(1000, std::nullopt, "collect", "");
    ObjectCustomisationUIItem* cap = ButtonOf(screen, "cap");
    EXPECT_FALSE(MainButton(cap)->GetInteractable());
    EXPECT_FALSE(Child(cap->GetGameObject(), "Price")->IsActiveSelf());

    m_store->Inventory().UnlockItem("cap");
    m_store->Inventory().UnlockItem("beret");
    cap->UpdateButton();
    EXPECT_TRUE(MainButton(cap)->GetInteractable());
    cap->OnButtonPressed();
    ButtonOf(screen, "beret")->OnButtonPressed();
    // Hats is an exclusive category: equipping the beret unequips the cap.
    EXPECT_TRUE(m_store->Inventory().HasEquippedItem("beret"));
    EXPECT_FALSE(m_store->Inventory().HasEquippedItem("cap"));
    // The cap stays owned, so its button offers to equip it again.
    EXPECT_EQ(cap->LastState(), ObjectCustomisationUIItem::ANIM_EQUIP);
}

TEST_F(ItemButtonTest, APressBlocksInputForAWhile) {
    ObjectCustomisationScreen* screen = MakeScreen();
    // The bank is empty and top costs 40, so even a press that buys nothing raises the blocker.
    ButtonOf(screen, "top")->OnButtonPressed();
    EXPECT_TRUE(Blocked(screen));
    // Fifty frames of 1/60 s are about 0.83 s, by which time the block must have ended.
    Step(50, 1.0 / 60.0);
    EXPECT_FALSE(Blocked(screen));
}

}  // namespace
