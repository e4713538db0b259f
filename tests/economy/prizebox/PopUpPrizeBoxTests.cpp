/*
 * Plays the prize box from the manager's unlock flow to its close and checks keys, chests, payment
 * and the saved counters. Keys are put into the preferences store, the flow opens the popup, and a
 * chest press spends a key and takes the next prize in the order. The money reaches the bank once,
 * when the box closes by a press or by itself after the last chest. A close event and the caller's
 * callback report the end. A second fixture adds cosmetics, one of which can replace the money in
 * a chest.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/prizebox/PopUpPrizeBox.h"
#include "economy/prizebox/PrizeBoxCell.h"
#include "economy/prizebox/PrizeBoxKeyCell.h"
#include "economy/prizebox/PrizeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "tests/economy/prizebox/PrizeBoxTestWorld.h"

namespace {

// The shipped popup over a root canvas, opened by the manager with three keys; the prize table is
// [10, 20, 30, 40] and no cosmetic is left to give, so every chest holds coins.
class PopUpPrizeBoxTest : public PrizeBoxTestWorld {
protected:
    PopUpPrizeBoxTest() {
        CopyShipped("Resources/Anim/PopUpSettings.controller.json");
        CopyShipped("Resources/Prefabs/Popups/PopUpPrizeBox.prefab.json");
        PrizeSettings().enabled = true;
        PrizeSettings().prizeOrder = std::vector<int32_t>{10, 20, 30, 40};
        // The table has four entries for nine chests, so with 1 here its last entry, 40, repeats
        // from the fifth chest on.
        PrizeSettings().repeatLastXPrizeOrder = 1;
        PrizeSettings().timeBeforeNoThanksAppears = 1500;  // whole seconds: 1
        m_closed = PopUpPrizeBox::PopUpClosed.Subscribe([this](bool cosmetic, int64_t money) {
            m_closedEvents.push_back(money);
            m_cosmeticWon = cosmetic;
        });
    }

    PopUpPrizeBox* Open(int keys = 3) {
        // Stored before the flow starts, because the flow takes its keys from there.
        Brenlo::SetInt(PrizeManager::PRIZE_BOX_KEYS, keys);
        EXPECT_TRUE(PrizeManager::Instance()->TryDoUnlockFlow([this] { ++m_callbacks; }));
        // Gives the new popup a frame before it is looked up and used.
        Step();
        return engine::World::Require().FindObjectOfType<PopUpPrizeBox>();
    }
    // Presses chests first to first + count - 1 in cell order. A press without a key leaves its
    // chest shut, so the count can be more than what opens.
    static void OpenChests(PopUpPrizeBox* popup, int first, int count) {
        for (int i = first; i < first + count; ++i) popup->Cells()[static_cast<size_t>(i)]->OnPress();
    }
    static int VisibleKeys(PopUpPrizeBox* popup) {
        int shown = 0;
        // Counts each key's own active flag, whatever the state of its parents.
        for (const auto& key : popup->Keys()) shown += key->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return shown;
    }
    static bool Shown(engine::GameObject* object) { return object->IsActiveSelf(); }
    engine::GameObject* Find(const char* name) {
        engine::GameObject* popup =
            engine::World::Require().FindObjectOfType<PopUpPrizeBox>()->GetGameObject();
        return FindIn(popup, name);
    }
    // Searches depth first, an object before its children, and returns the first match or null.
    // Shown does not check for null, so the names used in the tests must exist in the shipped
    // prefab.
    static engine::GameObject* FindIn(engine::GameObject* object, const char* name) {
        if (object->GetName() == name) return object;
        for (int i = 0; i < object->GetTransform()->GetChildCount(); ++i)
            if (engine::GameObject* found =
                    FindIn(object->GetTransform()->GetChild(i)->GetGameObject(), name))
                return found;
        return nullptr;
    }

    engine::Subscription m_closed;
    // One entry for each close, so its size also shows whether the popup closed twice.
    std::vector<int64_t> m_closedEvents;
    bool m_cosmeticWon = false;
    int m_callbacks = 0;
};

TEST_F(PopUpPrizeBoxTest, TheTemplateOpensOverTheRootCanvasWithNineChestsAndThreeKeys) {
    PopUpPrizeBox* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PopUpPrizeBox::IsShowing());
    EXPECT_EQ(popup->GetTransform()->GetParent(), m_canvas->GetTransform());
    EXPECT_EQ(popup->Cells().size(), 9u);
    EXPECT_EQ(VisibleKeys(popup), 3);
    EXPECT_FALSE(Shown(Find("MoreKeys")));
    EXPECT_FALSE(Shown(Find("CloseButton")));
    // A second request while it shows opens nothing and does not call back.
    EXPECT_FALSE(PrizeManager::Instance()->TryDoUnlockFlow([this] { ++m_callbacks; }));
    // Still 0 for the first request too, since its popup has not closed yet.
    EXPECT_EQ(m_callbacks, 0);
}

TEST_F(PopUpPrizeBoxTest, SpentKeysBringTheOfferThenTheCloseButtonAfterTheDelay) {
    PopUpPrizeBox* popup = Open();
    OpenChests(popup, 0, 3);
    EXPECT_EQ(VisibleKeys(popup), 0);
    popup->Cells()[3]->OnPress();  // no key left: stays shut
    EXPECT_FALSE(popup->Cells()[3]->IsOpen());
    Step();
    EXPECT_TRUE(Shown(Find("MoreKeys")));
    EXPECT_FALSE(Shown(Find("CloseButton")));
    // 70 frames at 60 a second are about 1.17 s, just over the one-second delay.
    Step(70, 1.0 / 60.0);
    EXPECT_TRUE(Shown(Find("CloseButton")));
    EXPECT_EQ(popup->PrizeMoney(), 10 + 20 + 30);
}

TEST_F(PopUpPrizeBoxTest, AfterTheSecondGrantTheBoxClosesByItselfAndPaysOnce) {
    // Five keys are stored, but a visit uses three of them. Two grants of three more then make
    // nine, one for each chest.
    PopUpPrizeBox* popup = Open(5);
    OpenChests(popup, 0, 3);
    popup->OnMoreKeysPressed();
    EXPECT_EQ(VisibleKeys(popup), 3);
    OpenChests(popup, 3, 3);
    popup->OnMoreKeysPressed();
    OpenChests(popup, 6, 3);
    EXPECT_EQ(popup->UnlockIndex(), 9);
    // After one second nothing is paid; the 90 frames that follow bring it to 2.5 s, past the
    // delay.
    Step(60, 1.0 / 60.0);  // the delayed close waits 2 s
    EXPECT_EQ(m_bank->Money(""), 0);
    Step(90, 1.0 / 60.0);
    // The fourth chest takes 40 from the table and the last five repeat it: 60 + 6 * 40 = 300.
    const int64_t won = 10 + 20 + 30 + 40 + 40 + 40 + 40 + 40 + 40;
    EXPECT_EQ(m_bank->Money(""), won);
    // Gives the outro another second to end before the close event and the callback are checked.
    Step(60, 1.0 / 60.0);
    EXPECT_EQ(m_closedEvents, std::vector<int64_t>{won});
    EXPECT_FALSE(m_cosmeticWon);
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_FALSE(PopUpPrizeBox::IsShowing());
    // The position in the prize order is saved, and nine chests were opened.
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::PRIZE_BOX_CURRENT_INDEX, -1), 9);
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, -1), 1);
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, -1), 1);
    // Kept as the game has always done it: keys beyond the three of a visit are gone.
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::PRIZE_BOX_KEYS, -1), 0);
}

TEST_F(PopUpPrizeBoxTest, AfterTheFirstCloseButtonsAndChestsDoNothing) {
    PopUpPrizeBox* popup = Open();
    OpenChests(popup, 0, 2);
    engine::Ref<PopUpPrizeBox> alive = popup;
    popup->OnClosePrizePopUpPressed();
    // Two chests at 10 and 20, paid by the press itself without waiting for the outro.
    EXPECT_EQ(m_bank->Money(""), 30);
    // While the outro plays the popup is still there; every further press is ignored.
    ASSERT_TRUE(alive);
    popup->OnClosePrizePopUpPressed();
    popup->OnMoreKeysPressed();
    // One of the three keys is left, so this chest stays shut because the popup is closing and not
    // for want of a key.
    popup->Cells()[2]->OnPress();
    EXPECT_FALSE(popup->Cells()[2]->IsOpen());
    EXPECT_FALSE(Find("CloseButton")->GetComponent<engine::Button>()->GetInteractable());
    Step(120, 1.0 / 60.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(m_bank->Money(""), 30);
    // The unspent key does not count: the index moves by the two chests opened.
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::PRIZE_BOX_CURRENT_INDEX, -1), 2);
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, -1), 1);
    EXPECT_EQ(m_closedEvents.size(), 1u);
}

TEST_F(PopUpPrizeBoxTest, ClosingDuringTheDelayedCloseStopsIt) {
    PopUpPrizeBox* popup = Open();
    OpenChests(popup, 0, 3);
    popup->OnMoreKeysPressed();
    OpenChests(popup, 3, 3);
    popup->OnMoreKeysPressed();
    OpenChests(popup, 6, 3);  // starts the delayed close
    popup->OnClosePrizePopUpPressed();
    // Four seconds, well past the 2 s delay. A delayed close that was still running would add a
    // second visit or close event.
    Step(240, 1.0 / 60.0);
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN, -1), 1);
    EXPECT_EQ(m_closedEvents.size(), 1u);
}

}  // namespace

namespace {

// Two cosmetics, "red" (the default, unlocked) and "blue", the next to give.
class PrizeBoxCosmeticTest : public PopUpPrizeBoxTest {
protected:
    PrizeBoxCosmeticTest() {
        // The manager's prefab refers to both assets by path, so they are written before it is
        // loaded.
        WriteAsset("Resources/Looks/Red.asset.json",
                   R"({"type": "CosmeticData", "fields": {"clientID": "red"}})");
        WriteAsset("Resources/Looks/Blue.asset.json",
                   R"({"type": "CosmeticData", "fields": {"clientID": "blue"}})");
        WriteAsset("Resources/Prefabs/Looks.prefab.json", R"({"id": 1, "name": "Looks", "components": [
            {"type": "CosmeticManager", "fields": {"m_subKey": "car", "m_defaultCosmetic": {"asset": "Looks/Red"},
                "m_cosmetics": [{"asset": "Looks/Red"}, {"asset": "Looks/Blue"}]}}]})");
        engine::Instantiate(engine::Resources::Load<engine::GameObject>("Prefabs/Looks"));
        Step();
    }
};

TEST_F(PrizeBoxCosmeticTest, TooManyVisitsWithoutACosmeticPutItInTheFirstChestOnce) {
    // Without a cosmetic left to give the chest would hold coins, and the checks below would fail
    // for another reason.
    ASSERT_NE(CosmeticManager::Instance()->GetNextUnlock(true), nullptr);
    PrizeSettings().forceCosmeticAfterX = 3;
    // Three visits without a cosmetic reach the limit of 3 set above, so this visit must give one.
    Brenlo::SetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, 3);
    PopUpPrizeBox* popup = Open();
    OpenChests(popup, 0, 3);
    // -1 marks the chest that holds the cosmetic. It takes the place of the 10 and does not push
    // it back: the next chests still hold 20 and 30, which makes the 50 paid below.
    EXPECT_EQ(popup->Cells()[0]->PrizeValue(), -1);
    EXPECT_EQ(popup->Cells()[1]->PrizeValue(), 20);
    EXPECT_EQ(popup->Cells()[2]->PrizeValue(), 30);
    EXPECT_EQ(popup->ClientIDOfUnlock(), "blue");
    popup->OnClosePrizePopUpPressed();
    Step(120, 1.0 / 60.0);
    EXPECT_TRUE(m_cosmeticWon);
    EXPECT_EQ(m_bank->Money(""), 50);
    EXPECT_TRUE(CosmeticManager::Instance()->HasUnlockedCosmetic("blue"));
    // Winning a cosmetic sets the count of visits without one back to 0.
    EXPECT_EQ(Brenlo::GetInt(PrizeManager::VISITS_TO_PRIZE_BOX_SCREEN_NO_COSMETIC, -1), 0);
}

TEST_F(PrizeBoxCosmeticTest, TheScheduleNamesTheChestThatHoldsTheCosmetic) {
    // No such visits are stored here, so the limit of 5 is not reached and the schedule alone
    // decides.
    PrizeSettings().forceCosmeticAfterX = 5;
    // Counted from 0, so 2 is the third chest, which would otherwise hold 30.
    PrizeSettings().cosmeticUnlockOrder = std::vector<int32_t>{2};
    PopUpPrizeBox* popup = Open();
    OpenChests(popup, 0, 3);
    EXPECT_EQ(popup->Cells()[0]->PrizeValue(), 10);
    EXPECT_EQ(popup->Cells()[1]->PrizeValue(), 20);
    EXPECT_EQ(popup->Cells()[2]->PrizeValue(), -1);
}

}  // namespace
