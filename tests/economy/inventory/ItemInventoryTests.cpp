/*
 * Exercises an inventory's unlocked, equipped, skipped and seen lists, the events it raises and
 * what it saves. The fixture listens to three static events and writes them to one text log, so a
 * test compares their order as well as their content. Saved state is checked through a simulated
 * restart or by configuring a second inventory under the same sub key "inv". Several tests write
 * the store before configuring, to start from a saved inventory instead of a fresh one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/inventory/InventoryItemData.h"
#include "economy/inventory/ItemInventory.h"
#include "tests/core/brenlo/BrenloTestWorld.h"

namespace {

using Ids = std::vector<std::string>;

class ItemInventoryTest : public BrenloTestWorld {
protected:
    ItemInventoryTest() {
        m_subs.push_back(
            ItemInventory::ItemEquipped.Subscribe([this](const std::string& id, const std::string& inv) {
                m_events.push_back("equip " + id + " " + inv);
            }));
        m_subs.push_back(ItemInventory::ItemUnlocked.Subscribe(
            [this](const std::string& id, const std::string&) { m_events.push_back("unlock " + id); }));
        m_subs.push_back(ItemInventory::ItemSkipped.Subscribe(
            [this](const std::string& id, const std::string&) { m_events.push_back("skip " + id); }));
    }

    // What the next start reads from the preferences store.
    Ids SavedAfterRestart(const char* key) { return Restart()->GetList<std::string>(key, "inv"); }

    std::vector<std::string> m_events;
    // Holds the subscriptions for the life of the fixture; the handlers capture this and append to
    // m_events.
    std::vector<engine::Subscription> m_subs;
};

TEST_F(ItemInventoryTest, AFreshInventoryOwnsWearsAndHasSeenItsDefaultsAndKeepsThemAcrossARestart) {
    auto a = std::make_shared<InventoryItemData>();
    a->clientID = "a";
    auto b = std::make_shared<InventoryItemData>();
    b->clientID = "b";
    ItemInventory inventory;
    inventory.ConfigureSystem(std::vector<std::shared_ptr<InventoryItemData>>{a, b}, "inv");
    EXPECT_EQ(inventory.GetUnlockedItems(), (Ids{"a", "b"}));
    EXPECT_EQ(inventory.GetEquippedItems(), (Ids{"a", "b"}));
    EXPECT_EQ(inventory.GetSeenItems(), (Ids{"a", "b"}));
    inventory.UnlockItem("c");
    inventory.UnlockItem("c");
    inventory.SkipItemWithClientID("d");
    // Taking the defaults raises no event, and neither does the second unlock of "c", so two
    // entries remain.
    EXPECT_EQ(m_events, (std::vector<std::string>{"unlock c", "skip d"}));

    // Every change is written through at once.
    EXPECT_EQ(SavedAfterRestart(ItemInventory::UNLOCKED_ITEMS), (Ids{"a", "b", "c"}));
    EXPECT_EQ(SavedAfterRestart(ItemInventory::EQUIPED_ITEMS), (Ids{"a", "b"}));
    EXPECT_EQ(SavedAfterRestart(ItemInventory::SKIPPED_ITEMS), (Ids{"d"}));
    // Both unlocking and skipping mark an item as seen, which is how "c" and "d" join the defaults
    // here.
    EXPECT_EQ(SavedAfterRestart(ItemInventory::SEEN_COSMETICS), (Ids{"a", "b", "c", "d"}));

    ItemInventory again;
    again.ConfigureSystem(Ids{"a", "b"}, "inv");
    // "c" is not among the defaults passed in, so it can only have come from the store.
    EXPECT_EQ(again.GetUnlockedItems(), (Ids{"a", "b", "c"}));
    EXPECT_TRUE(again.HasSkippedItem("d"));
    EXPECT_FALSE(again.HasUnlockedItem(""));
}

TEST_F(ItemInventoryTest, ASavedInventoryWithNothingEquippedWearsItsDefaults) {
    // A saved unlocked list makes this an existing inventory: the default "a" is not added to it.
    // With no saved equipped list "a" is still worn, so an equipped id need not be an unlocked
    // one.
    Brenlo::SetList<std::string>(ItemInventory::UNLOCKED_ITEMS, {"x"}, "inv");
    ItemInventory inventory;
    inventory.ConfigureSystem(Ids{"a"}, "inv");
    EXPECT_EQ(inventory.GetUnlockedItems(), (Ids{"x"}));
    EXPECT_EQ(inventory.GetEquippedItems(), (Ids{"a"}));
}

TEST_F(ItemInventoryTest, TheOlderSingleEquippedItemIsTakenOverOnceAndDeleted) {
    struct Case {
        const char* legacy;
        Ids equipped;
    };
    // "x" is in the unlocked list and becomes the equipped item. "locked" is not, so it is dropped
    // and the default "a" is worn instead.
    for (const Case& c : {Case{"x", {"x"}}, Case{"locked", {"a"}}}) {
        SCOPED_TRACE(c.legacy);
        // Both lists are written again in each pass, so the second case does not start from what
        // the first one saved.
        Brenlo::SetList<std::string>(ItemInventory::UNLOCKED_ITEMS, {"x"}, "inv");
        Brenlo::SetList<std::string>(ItemInventory::EQUIPED_ITEMS, {}, "inv");
        Brenlo::SetString(ItemInventory::CURRENT_COSMETIC, c.legacy, "inv");
        ItemInventory inventory;
        inventory.ConfigureSystem(Ids{"a"}, "inv");
        EXPECT_EQ(inventory.GetEquippedItems(), c.equipped);
        // The fallback "gone" comes back only when the key no longer exists, which shows that the
        // old value was deleted and not just ignored.
        EXPECT_EQ(Brenlo::GetString(ItemInventory::CURRENT_COSMETIC, "gone", "inv"), "gone");
    }
}

TEST_F(ItemInventoryTest, EquippingNeedsAnUnlockedItemNotYetWornAndSkippingAnOwnedItemOnlySaves) {
    ItemInventory inventory;
    inventory.ConfigureSystem(Ids{"a"}, "inv");
    m_events.clear();
    inventory.Equip("locked");
    inventory.Equip("a");  // already worn
    EXPECT_TRUE(m_events.empty());
    inventory.UnlockItem("b");
    inventory.Equip("b");
    // "a" is owned, so this raises no skip event and leaves the skipped count at 0.
    inventory.SkipItemWithClientID("a");
    EXPECT_EQ(m_events, (std::vector<std::string>{"unlock b", "equip b inv"}));
    EXPECT_EQ(inventory.NumberOfCosmeticsSkipped(), 0);
    inventory.UnEquip("a");
    EXPECT_EQ(inventory.GetEquippedItems(), (Ids{"b"}));
    inventory.LockItemWithClientId("b");
    EXPECT_FALSE(inventory.HasUnlockedItem("b"));
    EXPECT_TRUE(inventory.HasEquippedItem("b"));  // locking leaves the other lists alone
}

TEST_F(ItemInventoryTest, AnItemSkippedAndLaterUnlockedIsSeenOnce) {
    ItemInventory inventory;
    inventory.ConfigureSystem(Ids{}, "inv");
    inventory.SkipItemWithClientID("p");
    // The skip has already put "p" in the seen list, so the unlock must not add it a second time.
    inventory.UnlockItem("p");
    EXPECT_EQ(inventory.GetSeenItemsCount(), 1);
}

TEST_F(ItemInventoryTest, TheSeenCountOfAListCountsEachOfItsSeenIdsOnce) {
    ItemInventory inventory;
    inventory.ConfigureSystem(Ids{"d"}, "inv");  // the default is seen, but is not in the list below
    inventory.SkipItemWithClientID("p");
    inventory.SkipItemWithClientID("p");
    inventory.UnlockItem("q");
    // "p" is seen and listed twice but counts once, "q" counts through its unlock, and "r" was
    // never seen, which gives 2.
    EXPECT_EQ(inventory.CountSeenAmong(Ids{"p", "q", "p", "r"}), 2);
    EXPECT_EQ(inventory.CountSeenAmong(Ids{}), 0);
}

}  // namespace
