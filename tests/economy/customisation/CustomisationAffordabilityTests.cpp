/*
 * Checks when the customisation store says that a random unlock can be afforded. The answer needs
 * three things together: a locked random-unlock item in the category, a price list, and enough
 * money in the default currency. The fixture builds the bank and the store once, and tests then
 * vary the saved count of unlocks bought, the balance and the inventory. A second, empty fixture
 * covers a store that nobody has placed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/LocalBank.h"
#include "economy/customisation/CustomisationTypes.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "tests/economy/support/EconomyTestWorld.h"

namespace {

// A store with the categories "hats" (random unlocks at 100, then 250) and "shoes" (no prices),
// each with one random-unlock item, and a plain "hats" item.
class CustomisationTest : public EconomyTestWorld {
protected:
    CustomisationTest() {
        // The types must be known before any of the assets written below is loaded by type name.
        RegisterCustomisationTypes();
        WriteAsset("Resources/Custom/Hats.asset.json", R"({"type": "ObjectCustomisationCategoryData",
            "fields": {"clientID": "hats", "randomUnlockPrices": [100, 250]}})");
        WriteAsset("Resources/Custom/Shoes.asset.json",
                   R"({"type": "ObjectCustomisationCategoryData", "fields": {"clientID": "shoes"}})");
        WriteAsset("Resources/Custom/Cap.asset.json", R"({"type": "ObjectCustomisationItemData", "fields": {
            "clientID": "cap", "category": {"asset": "Custom/Hats"}, "isRandomUnlock": true}})");
        WriteAsset("Resources/Custom/Top.asset.json", R"({"type": "ObjectCustomisationItemData", "fields": {
            "clientID": "top", "category": {"asset": "Custom/Hats"}, "price": 5}})");
        WriteAsset("Resources/Custom/Boot.asset.json", R"({"type": "ObjectCustomisationItemData", "fields": {
            "clientID": "boot", "category": {"asset": "Custom/Shoes"}, "isRandomUnlock": true}})");
        WriteAsset("Resources/Prefabs/Store.prefab.json", R"({"id": 1, "name": "Store", "components": [
            {"type": "ObjectCustomisationManager", "fields": {
                "m_categoryOrder": [{"asset": "Custom/Hats"}, {"asset": "Custom/Shoes"}],
                "m_itemsOrder": [{"asset": "Custom/Top"}, {"asset": "Custom/Cap"}, {"asset": "Custom/Boot"}]}}]})");
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
        m_store = engine::Instantiate(engine::Resources::Load<ObjectCustomisationManager>("Prefabs/Store"));
        // Lets the store start before a test asks it anything.
        Step();
        m_hats = engine::Resources::Load<ObjectCustomisationCategoryData>("Custom/Hats");
        m_shoes = engine::Resources::Load<ObjectCustomisationCategoryData>("Custom/Shoes");
    }

    // Writes the saved count of random unlocks bought in "hats", which selects the entry of its
    // price list.
    void SetBought(int count) {
        Brenlo::SetInt(ObjectCustomisationManager::RANDOM_UNLOCK_INDEX, count, "hats");
    }

    LocalBank* m_bank = nullptr;
    ObjectCustomisationManager* m_store = nullptr;
    std::shared_ptr<ObjectCustomisationCategoryData> m_hats;
    std::shared_ptr<ObjectCustomisationCategoryData> m_shoes;
};

TEST_F(CustomisationTest, TheRandomUnlockPriceFollowsTheCountBoughtAndTheLastPriceRepeats) {
    struct Case {
        int bought;
        int64_t money;
        bool affordable;
    };
    // No unlocks bought picks 100 and one picks 250. Seven is past the end of the list and stays
    // at 250, while -3 is treated as the start and gives 100. Each amount is tried at the price
    // and, but for -3, also one below it.
    for (const Case& c : {Case{0, 99, false}, Case{0, 100, true}, Case{1, 249, false}, Case{1, 250, true},
                          Case{7, 249, false}, Case{7, 250, true}, Case{-3, 100, true}}) {
        SCOPED_TRACE(std::to_string(c.bought) + " bought, " + std::to_string(c.money));
        SetBought(c.bought);
        m_bank->OverrideMoney(c.money, "");
        EXPECT_EQ(m_store->CanAffordRandomUnlock(m_hats), c.affordable);
        // Both questions must agree here, since "shoes" has no prices and cannot add an affordable
        // unlock of its own.
        EXPECT_EQ(m_store->CanAffordAnyRandomUnlock(), c.affordable);
    }
}

TEST_F(CustomisationTest, NoLockedRandomItemOrNoPriceListMeansNothingToUnlock) {
    m_bank->OverrideMoney(1000000, "");
    EXPECT_FALSE(m_store->CanAffordRandomUnlock(m_shoes));  // no prices authored
    EXPECT_FALSE(m_store->CanAffordRandomUnlock(nullptr));
    // Cap is the only random-unlock item in "hats"; top is still locked but is sold at its own
    // price, so it does not count.
    m_store->Inventory().UnlockItem("cap");
    EXPECT_FALSE(m_store->CanAffordRandomUnlock(m_hats));
    EXPECT_FALSE(m_store->CanAffordAnyRandomUnlock());
    // Coins are not the store's currency.
    m_store->Inventory().LockItemWithClientId("cap");
    m_bank->OverrideMoney(0, "");
    m_bank->OverrideMoney(1000000, "coin");
    EXPECT_FALSE(m_store->CanAffordRandomUnlock(m_hats));
}

// Uses the plain world because the other fixture already places a store, which would then be the
// instance.
class OnDemandStoreTest : public EconomyTestWorld {};

TEST_F(OnDemandStoreTest, AStoreMadeOnDemandHasNothingToOffer) {
    RegisterCustomisationTypes();
    // With a full balance, a refusal can only mean that the store has nothing to sell.
    engine::GameObject::Create("Bank")->AddComponent<LocalBank>()->OverrideMoney(1000000, "");
    // Unlike the bank, the store is created by asking for its instance when none exists, and it
    // then has no categories or items.
    ObjectCustomisationManager* store = ObjectCustomisationManager::Instance();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->CanAffordAnyRandomUnlock());
}

}  // namespace
