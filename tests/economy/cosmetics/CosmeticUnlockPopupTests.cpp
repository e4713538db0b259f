/*
 * Shows the unlock popup as it ships over a small manager with the looks a and b, and checks that
 * b is awarded once, whichever way the popup ends. It ends by its own timer, through the close
 * button, or at once when there is no root canvas. Time moves only through Step, so the tests
 * choose the moment at which the timer runs out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/cosmetics/PopUpCosmeticUnlock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"
#include "tests/economy/support/RewardTestWorld.h"

namespace {

class CosmeticUnlockPopupTest : public RewardTestWorld {
protected:
    CosmeticUnlockPopupTest() {
        // Uses the shipped prefab and not a hand-written one, so the tests also cover its wiring.
        CopyShippedPopup("PopUpCosmeticUnlock");
        WriteAsset("Resources/Skins/a.asset.json",
                   R"({"type": "CosmeticData", "fields": {"clientID": "a"}})");
        WriteAsset("Resources/Skins/b.asset.json",
                   R"({"type": "CosmeticData", "fields": {"clientID": "b", "localKey": "Bone Crusher"}})");
        WriteAsset("Resources/Prefabs/Cosmetics.prefab.json",
                   R"({"id": 1, "name": "Cosmetics", "components": [
            {"type": "CosmeticManager", "fields": {"m_subKey": "skins",
                "m_cosmetics": [{"asset": "Skins/a"}, {"asset": "Skins/b"}], "m_defaultCosmetic": {"asset": "Skins/a"}}}]})");
        m_manager = engine::Instantiate(engine::Resources::Load<CosmeticManager>("Prefabs/Cosmetics"));
        m_b = engine::Resources::Load<CosmeticData>("Skins/b");
    }

    CosmeticManager* m_manager = nullptr;
    std::shared_ptr<CosmeticData> m_b;
};

TEST_F(CosmeticUnlockPopupTest, TheShippedPopupShowsTheLookAwardsItAndClosesByItselfOnce) {
    int closed = 0;
    auto* popup = PopUpCosmeticUnlock::Show(
        m_b, [&closed] { ++closed; }, true, true);
    ASSERT_NE(popup, nullptr);
    // The popup destroys itself during the test, after which the plain pointer dangles; this
    // reference turns false instead and is what later lines check.
    const engine::Ref<PopUpCosmeticUnlock> alive(popup);
    EXPECT_EQ(popup->GetTransform()->GetParent(), m_canvas->GetTransform());
    bool named = false;
    for (auto* text : popup->GetGameObject()->GetComponentsInChildren<engine::Text>(true))
        named = named || text->GetText() == "Bone Crusher";
    EXPECT_TRUE(named);
    EXPECT_FALSE(popup->AllowHardBackButtonPress());

    // After 19 steps of 0.1, 1.9 s have passed and nothing may be awarded yet. Two more steps
    // reach 2.1 s, safely beyond the limit of 2 s despite rounding.
    Step(19, 0.1);
    EXPECT_FALSE(m_manager->HasUnlockedCosmetic("b"));
    Step(2, 0.1);  // 2 s of game time
    EXPECT_TRUE(m_manager->HasUnlockedCosmetic("b"));
    EXPECT_TRUE(m_manager->Inventory().HasEquippedItem("b"));
    EXPECT_EQ(closed, 1);
    if (alive) alive->OnCloseButtonPressed();  // while the outro plays: nothing more
    Step(20, 0.1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(alive);
}

TEST_F(CosmeticUnlockPopupTest, TheCloseButtonAwardsOnceWithoutTheCallbackAndStopsTheTimer) {
    int closed = 0;
    auto* popup = PopUpCosmeticUnlock::Show(
        m_b, [&closed] { ++closed; }, true, true);
    ASSERT_NE(popup, nullptr);
    const engine::Ref<PopUpCosmeticUnlock> alive(popup);
    popup->OnCloseButtonPressed();
    EXPECT_TRUE(m_manager->HasUnlockedCosmetic("b"));
    // Locking b again makes a second award visible: if another press or the timer awarded it once
    // more, b would be unlocked after the 3 s below.
    m_manager->LockCosmeticWithClientId("b");
    if (alive) alive->OnCloseButtonPressed();
    Step(30, 0.1);
    EXPECT_FALSE(m_manager->HasUnlockedCosmetic("b"));  // awarded once only
    EXPECT_EQ(closed, 0);
}

TEST_F(CosmeticUnlockPopupTest, WithoutARootCanvasNothingIsAwardedAndTheCallerGoesOn) {
    RemoveRootCanvas();
    int closed = 0;
    EXPECT_EQ(PopUpCosmeticUnlock::Show(
                  m_b, [&closed] { ++closed; }, true, true),
              nullptr);
    // The callback has already run when Show returns null, so a caller waiting for it is not left
    // hanging. The steps that follow outlast the timer and show that no award comes later.
    EXPECT_EQ(closed, 1);
    Step(30, 0.1);
    EXPECT_FALSE(m_manager->HasUnlockedCosmetic("b"));
}

}  // namespace
