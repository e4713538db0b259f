/*
 * Builds a CosmeticManager from asset and prefab files written by the fixture and checks which
 * looks it lists, wears, offers next and brings back after skipping. Remote settings and saved
 * lists are inputs that must be in place before the first call of Manager(), because that call
 * wakes the manager. Results are mostly compared as lists of client ids, so that order and repeats
 * count too. The last test puts a CosmeticButton on top of the same manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/cosmetics/CosmeticButton.h"
#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticDataPurchasable.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/inventory/ItemInventory.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Text.h"
#include "tests/economy/support/RewardTestWorld.h"

namespace {

using Ids = std::vector<std::string>;

// Looks a (the default), b, c and d; p1 and p2 can be bought.
class CosmeticManagerTest : public RewardTestWorld {
protected:
    // The assets are written before the prefab that refers to them is loaded. Both purchasable
    // looks get an authored price of 7, which lets a test see that the settings have replaced it.
    // The sub-key "skins" is the one under which the tests below prepare the saved lists.
    CosmeticManagerTest() {
        for (const char* id : {"a", "b", "c", "d"}) {
            WriteAsset(std::string("Resources/Skins/") + id + ".asset.json",
                       std::string(R"({"type": "CosmeticData", "fields": {"clientID": ")") + id +
                           R"(", "localKey": "Skin )" + id + R"("}})");
        }
        for (const char* id : {"p1", "p2"}) {
            WriteAsset(std::string("Resources/Skins/") + id + ".asset.json",
                       std::string(R"({"type": "CosmeticDataPurchasable", "fields": {"clientID": ")") + id +
                           R"(", "price": 7}})");
        }
        WriteAsset("Resources/Prefabs/Cosmetics.prefab.json",
                   R"({"id": 1, "name": "Cosmetics", "components": [
            {"type": "CosmeticManager", "fields": {"m_subKey": "skins",
                "m_cosmetics": [{"asset": "Skins/a"}, {"asset": "Skins/b"}, {"asset": "Skins/c"}, {"asset": "Skins/d"}],
                "m_purchasableCosmetics": [{"asset": "Skins/p1"}, {"asset": "Skins/p2"}],
                "m_defaultCosmetic": {"asset": "Skins/a"}}}]})");
    }

    // Made after the test has set the settings, which the manager reads when it wakes.
    CosmeticManager& Manager() {
        // Only the first call builds the manager, and later calls return the same one. Cosmetic
        // settings changed after that first call are therefore too late for its waking.
        if (!m_manager)
            m_manager = engine::Instantiate(engine::Resources::Load<CosmeticManager>("Prefabs/Cosmetics"));
        return *m_manager;
    }

    static Ids IdsOf(const CosmeticManager::CosmeticList& list) {
        Ids ids;
        for (const auto& cosmetic : list) ids.push_back(cosmetic ? cosmetic->clientID : "<none>");
        return ids;
    }

    CosmeticManager* m_manager = nullptr;
};

TEST_F(CosmeticManagerTest, TheUnlockOrderHoldsEachLookOnceAndKeepsEarlierUnlocksAfterIt) {
    Brenlo::SetList<std::string>(ItemInventory::UNLOCKED_ITEMS, Ids{"a", "d"}, "skins");
    // The second c is dropped, and so is "nothing", which matches no look. That leaves c, b, a;
    // then d follows, because it was unlocked earlier although the order does not name it.
    CosmeticSettings().cosmeticUnlockOrder = Ids{"c", "c", "nothing", "b", "a"};
    EXPECT_EQ(IdsOf(Manager().GetAllCosmetics()), (Ids{"c", "b", "a", "d"}));
}

TEST_F(CosmeticManagerTest, PurchasableLooksTakeThePriceAtTheirPositionAndAreLeftOutWithoutOne) {
    CosmeticSettings().cosmeticUnlockOrder = Ids{"a", "b"};
    CosmeticSettings().cosmeticPurchasableOrder = Ids{"p2", "p1"};
    // With one price for two looks, p1, the first in the prefab's own purchasable list, stays, and
    // p2 is left out although the purchasable order names it first. The price of -5 is raised to
    // 0.
    CosmeticSettings().cosmeticPurchasablePriceOrder = std::vector<int32_t>{-5};  // only p1 has a price
    EXPECT_EQ(IdsOf(Manager().GetAllCosmetics()), (Ids{"a", "b", "p1"}));
    // This works because loading the asset again gives the very record that the manager has
    // changed.
    EXPECT_EQ(engine::Resources::Load<CosmeticDataPurchasable>("Skins/p1")->price, 0);  // never below 0
    EXPECT_TRUE(Manager().IsPurchasableOrNull("p1"));
    EXPECT_FALSE(Manager().IsPurchasableOrNull("b"));
}

TEST_F(CosmeticManagerTest, CyclingWearsTheNextUnlockedLookAndWrapsToTheFirst) {
    CosmeticManager& manager = Manager();
    EXPECT_EQ(manager.GetEquippedCosmetic()->clientID, "a");
    manager.UnlockCosmeticWithClientID("b", false);
    manager.UnlockCosmeticWithClientID("c", false);
    // An unlock always wears the look, whatever the caller asked.
    EXPECT_EQ(manager.GetEquippedCosmetic()->clientID, "c");
    // From b the next unlocked look is c. After c comes d, which is still locked, so the second
    // step passes over it and wraps round to a.
    manager.EquipCosmetic("b");
    manager.CycleForwardsThroughCosmetics();
    EXPECT_EQ(manager.Inventory().GetEquippedItems(), (Ids{"c"}));
    manager.CycleForwardsThroughCosmetics();
    EXPECT_EQ(manager.Inventory().GetEquippedItems(), (Ids{"a"}));
}

TEST_F(CosmeticManagerTest, WithNothingWornTheDefaultLookIsAnswered) {
    CosmeticManager& manager = Manager();
    // Leaves the equipped list empty, so the answer below can come only from the default look.
    manager.Inventory().UnEquipAll();
    ASSERT_NE(manager.GetEquippedCosmetic(), nullptr);
    EXPECT_EQ(manager.GetEquippedCosmetic()->clientID, "a");
}

TEST_F(CosmeticManagerTest, TheNextUnlockPassesOverOwnedBoughtAndStartedLooks) {
    CosmeticSettings().cosmeticUnlockOrder = Ids{"a", "b", "c"};
    CosmeticSettings().cosmeticPurchasableOrder = Ids{"p1"};
    CosmeticSettings().cosmeticPurchasablePriceOrder = std::vector<int32_t>{10};
    CosmeticManager& manager = Manager();
    EXPECT_EQ(manager.GetNextUnlock(false)->clientID, "b");
    // A saved progress of 40 marks b as started. Asking with true passes over such looks and gives
    // c, while the calls with false do not look at progress.
    Brenlo::SetFloat(ProgressRewardManager::CURRENT_PROGRESS, 40.0f, "b");
    EXPECT_EQ(manager.GetNextUnlock(true)->clientID, "c");
    manager.UnlockCosmeticWithClientID("b", true);
    manager.UnlockCosmeticWithClientID("c", true);
    EXPECT_EQ(manager.GetNextUnlock(false), nullptr);  // only owned looks and p1 are left
    // p1 is still not owned at this point, so purchasable looks do not count towards a completed
    // order.
    EXPECT_TRUE(manager.HasUnlockedAllItemsInCosmeticOrder());
}

TEST_F(CosmeticManagerTest, AnUnknownIdIsLoggedAndChangesNothing) {
    CosmeticManager& manager = Manager();
    manager.UnlockCosmeticWithClientID("zz", true);
    manager.SkipCosmeticWithClientID("zz");
    // The two spaces after the id belong to the logged text and must stay in the expectation.
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "zz  is not a valid unlock id"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "zz  is not a valid client id to skip"));
    // The default look a is unlocked from the start, so it is the whole list when nothing has
    // changed.
    EXPECT_EQ(manager.Inventory().GetUnlockedItems(), (Ids{"a"}));
    EXPECT_EQ(manager.Inventory().NumberOfCosmeticsSkipped(), 0);
}

TEST_F(CosmeticManagerTest, SkippedLooksReturnOnceEveryLookOfTheListHasBeenSeen) {
    // Seen ids outside the list, and repeats, must not make the reset fire early.
    Brenlo::SetList<std::string>(ItemInventory::UNLOCKED_ITEMS, Ids{"a"}, "skins");
    // Four entries, as many as the manager has looks, yet only a is one of them. Comparing sizes
    // would reset at the first skip, so the check has to go look by look.
    Brenlo::SetList<std::string>(ItemInventory::SEEN_COSMETICS, Ids{"a", "x", "y", "x"}, "skins");
    CosmeticManager& manager = Manager();
    manager.SkipCosmeticWithClientID("b");
    manager.SkipCosmeticWithClientID("c");
    EXPECT_EQ(manager.Inventory().NumberOfCosmeticsSkipped(), 2);
    manager.SkipCosmeticWithClientID("d");  // now a, b, c and d have all been seen
    EXPECT_EQ(manager.Inventory().NumberOfCosmeticsSkipped(), 0);
    // The reset takes the skipped b, c and d out of the seen list and leaves the older entries as
    // they were, repeats included. That makes b the next unlock again.
    EXPECT_EQ(manager.Inventory().GetSeenItems(), (Ids{"a", "x", "y", "x"}));
    EXPECT_EQ(manager.GetNextUnlock(false)->clientID, "b");
}

TEST_F(CosmeticManagerTest, TheButtonCountsUnlocksAndHidesWithOneOrNone) {
    CosmeticSettings().cosmeticUnlockOrder = Ids{"a", "b", "c"};
    WriteAsset("Resources/Prefabs/SkinButton.prefab.json", R"({"id": 1, "name": "SkinButton", "components": [
        {"type": "CosmeticButton", "fields": {"m_unlockNumDisplay": {"ref": 2, "component": "Text"}}}],
        "children": [{"id": 2, "name": "Count", "components": [{"type": "Text"}]}]})");
    CosmeticManager& manager = Manager();
    auto* button = engine::Instantiate(engine::Resources::Load<CosmeticButton>("Prefabs/SkinButton"));
    auto* count = button->GetGameObject()->GetComponentInChildren<engine::Text>();
    // Lets the button start. It then counts a as one of the three looks in the unlock order, not
    // of the four authored ones, and hides itself because there is nothing to change to.
    Step();
    EXPECT_EQ(count->GetText(), "1/3");
    EXPECT_FALSE(button->GetGameObject()->IsActiveSelf());

    manager.UnlockCosmeticWithClientID("c", true);
    // The unlock happened while the button was hidden, so the test asks for the new count and the
    // new visibility itself.
    button->UpdateVisuals();
    button->CheckIsActive();
    EXPECT_EQ(count->GetText(), "2/3");
    EXPECT_TRUE(button->GetGameObject()->IsActiveSelf());
    button->OnCosmticButtonPressed();  // c is worn: the next one is a
    EXPECT_EQ(manager.Inventory().GetEquippedItems(), (Ids{"a"}));
}

}  // namespace
