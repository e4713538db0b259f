/*
 * Tests the whole customisation store: its data from local lists or remote settings, equip rules,
 * takeover of older saves, prices, progress rewards, purchases and the in-world pieces that follow
 * it. The fixture writes the assets and makes a bank, and each test then calls MakeStore, after
 * preparing whatever the store has to find when it starts. Loaded item and category records are
 * shared with the store, so tests can look at them through Find and Category. Equip and purchase
 * signals go into one list, which shows their order across both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/splash/GameSettingsEvents.h"
#include "economy/bank/LocalBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationController.h"
#include "economy/customisation/ObjectCustomisationEvents.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/inventory/ItemInventory.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "tests/economy/support/RewardTestWorld.h"

namespace {

using Ids = std::vector<std::string>;
using Store = ObjectCustomisationManager;
using P = BNAnalytics::AnalyticParameterTypes;

// Category "hats" (exclusive) with top (default, 40), cap (60), crown (60), vid (rewarded video)
// and the progress rewards r1 and r2; category "shoes" (multi-equip) with boot and sock (10 each).
class StoreTest : public RewardTestWorld {
protected:
    StoreTest() {
        WriteAsset("Resources/Custom/Hats.asset.json", R"({"type": "ObjectCustomisationCategoryData",
            "fields": {"clientID": "hats", "randomUnlockPrices": [100, 250]}})");
        WriteAsset("Resources/Custom/Shoes.asset.json", R"({"type": "ObjectCustomisationCategoryData",
            "fields": {"clientID": "shoes", "multiEquipInSameCategory": true}})");
        Item("top", "Hats", R"("price": 40, "isDefault": true)");
        Item("cap", "Hats", R"("price": 60)");
        Item("crown", "Hats", R"("price": 60)");
        Item("vid", "Hats", R"("price": 1, "isRewardVideo": true)");
        Item("r1", "Hats", R"("price": 5)");
        Item("r2", "Hats", R"("price": 5)");
        Item("boot", "Shoes", R"("price": 10)");
        Item("sock", "Shoes", R"("price": 10)");
        m_bank = engine::GameObject::Create("Bank")->AddComponent<LocalBank>();
        // Both handlers append to the same m_events. The subscriptions are declared after that
        // list and so are destroyed before it.
        m_subs.push_back(ObjectCustomisationEvents::ItemEquipped.Subscribe(
            [this](const ObjectCustomisationEvents::ItemPtr& item) {
                m_events.push_back("equip " + item->clientID);
            }));
        m_subs.push_back(ObjectCustomisationEvents::ItemPurchased.Subscribe(
            [this](const ObjectCustomisationEvents::ItemPtr& item) {
                m_events.push_back("bought " + item->clientID);
            }));
    }

    // The category is the asset's file name, such as "Hats", and not its client id "hats". The
    // fields are inserted after a comma, so they must hold at least one member and must not end
    // with a comma.
    void Item(const std::string& id, const std::string& category, const std::string& fields) {
        WriteAsset("Resources/Custom/" + id + ".asset.json",
                   R"({"type": "ObjectCustomisationItemData", "fields": {"clientID": ")" + id +
                       R"(", "category": {"asset": "Custom/)" + category + R"("}, )" + fields + "}}");
    }

    // The store with its authored lists and `extra` fields, started.
    Store& MakeStore(const std::string& extra = "", const std::string& moreComponents = "") {
        // Both arguments are pasted into the JSON as they are: extra goes before other fields and
        // must end with a comma, while moreComponents follows the store's component and must begin
        // with one. Empty strings leave the plain store.
        WriteAsset("Resources/Prefabs/Store.prefab.json", R"({"id": 1, "name": "Store", "components": [
            {"type": "ObjectCustomisationManager", "fields": {)" +
                                                              extra + R"(
                "m_categoryOrder": [{"asset": "Custom/Hats"}, {"asset": "Custom/Shoes"}],
                "m_itemsOrder": [{"asset": "Custom/top"}, {"asset": "Custom/cap"}, {"asset": "Custom/crown"},
                    {"asset": "Custom/vid"}, {"asset": "Custom/boot"}, {"asset": "Custom/sock"},
                    {"asset": "Custom/r1"}, {"asset": "Custom/r2"}],
                "m_progressRewardList": [{"asset": "Custom/r1"}, {"asset": "Custom/r2"}]}})" +
                                                              moreComponents + "]}");
        m_store = engine::Instantiate(engine::Resources::Load<Store>("Prefabs/Store"));
        Step();
        return *m_store;
    }

    // Gives the same record that the store works on, so changes made by the store can be read from
    // it.
    static std::shared_ptr<ObjectCustomisationItemData> Find(const std::string& id) {
        return engine::Resources::Load<ObjectCustomisationItemData>("Custom/" + id);
    }
    static std::shared_ptr<ObjectCustomisationCategoryData> Category(const std::string& name) {
        return engine::Resources::Load<ObjectCustomisationCategoryData>("Custom/" + name);
    }
    static Ids IdsOf(const Store::ItemList& items) {
        Ids ids;
        for (const auto& item : items) ids.push_back(item ? item->clientID : "<none>");
        return ids;
    }

    LocalBank* m_bank = nullptr;
    Store* m_store = nullptr;
    std::vector<std::string> m_events;
    std::vector<engine::Subscription> m_subs;
};

TEST_F(StoreTest, RemoteDataRewritesTheRecordsClampsPricesAndNamesWhatItCannotMatch) {
    using S = BNGameSettings::GameSettings;
    auto settings = std::make_shared<S::ObjectCustomisationSettings>();
    auto hats = std::make_shared<S::ObjectCustomisationServerCategoryData>();
    hats->clientID = "hats";
    hats->randomUnlockPrices = std::vector<int32_t>{-10, 20};
    auto cap = std::make_shared<S::ObjectCustomisationItemServerData>();
    cap->clientID = "cap";
    cap->price = -3;
    cap->isRewardVideo = true;
    auto ghost = std::make_shared<S::ObjectCustomisationItemServerData>();
    ghost->clientID = "ghost";
    hats->itemData = std::vector<std::shared_ptr<S::ObjectCustomisationItemServerData>>{cap, ghost};
    auto nope = std::make_shared<S::ObjectCustomisationServerCategoryData>();
    nope->clientID = "nope";
    settings->categoryData =
        std::vector<std::shared_ptr<S::ObjectCustomisationServerCategoryData>>{hats, nope};
    settings->progressRewardList = Ids{"r2"};
    // Set before the store is made, because with m_useLocalData off the store takes its data from
    // here when it starts.
    Gameplay().objectCustomisationSettings = settings;

    Store& store = MakeStore(R"("m_useLocalData": false,)");
    // Remote data replaces the authored lists instead of adding to them: of two categories and
    // eight items, only hats and cap are left. "nope" and "ghost" have no local record and are
    // named in the log. Negative numbers become 0, both for the price of cap and in the random
    // unlock prices.
    EXPECT_EQ(store.Categories().size(), 1u);
    EXPECT_EQ(IdsOf(store.Items()), (Ids{"cap"}));
    EXPECT_EQ(Find("cap")->price, 0);
    EXPECT_TRUE(Find("cap")->isRewardVideo);
    EXPECT_EQ(Category("Hats")->randomUnlockPrices, (std::vector<int32_t>{0, 20}));
    // r2 is found among the local records although the remote item list does not contain it.
    EXPECT_EQ(IdsOf(store.ProgressRewardList()), (Ids{"r2"}));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "nope doesn't match any local category"));
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "ghost doesn't match any local category"));
    EXPECT_EQ(store.GetPrice("nothing"), Store::BACK_UP_COST);

    Gameplay().objectCustomisationSettings.reset();
    // The store listens for updated settings after its start as well, and with the settings gone
    // it must log the fact and not read through a null pointer.
    BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Send();
    EXPECT_TRUE(LogContains(engine::LogLevel::Error, "Object customisation settings are null"));
}

TEST_F(StoreTest, EquippingFollowsTheCategoryRules) {
    Store& store = MakeStore();
    for (const char* id : {"cap", "boot", "sock"}) store.UnlockCustomisationWithClientID(id, false);
    // Drops what starting and unlocking may have announced, so that the list holds just the equips
    // below.
    m_events.clear();
    store.EquipCustomisation(Find("cap"));  // exclusive: top comes off first
    EXPECT_EQ(store.GetEquippedItemsClientIDs(), (Ids{"cap"}));
    store.EquipCustomisation(Find("boot"));
    store.EquipCustomisation(Find("sock"));
    store.ToggleEquipped(Find("boot"));  // multi-equip: a second equip takes it off
    EXPECT_EQ(store.GetEquippedItemsClientIDs(), (Ids{"cap", "sock"}));
    // Taking boot off is announced as an equip too, hence its second entry, while top's removal in
    // favour of cap is not announced by itself.
    EXPECT_EQ(m_events, (Ids{"equip cap", "equip boot", "equip sock", "equip boot"}));
    EXPECT_EQ(IdsOf(store.GetEquippedItems()), (Ids{"cap", "sock"}));
}

TEST_F(StoreTest, AStoreWideSingleEquipWearsOneItemOnly) {
    Store& store = MakeStore(R"("m_equipAsSingleCategory": true,)");
    // Here true also equips boot. With the single-category setting it replaces top, although top
    // belongs to another category and shoes may be worn together.
    store.UnlockCustomisationWithClientID("boot", true);
    EXPECT_EQ(store.GetEquippedItemsClientIDs(), (Ids{"boot"}));
}

TEST_F(StoreTest, TheOlderPerCategoryListsAreTakenOverOnceAndDeleted) {
    // The older lists are kept per category id and must be saved before the store starts, which is
    // when their content moves into the common inventory.
    Brenlo::SetList<std::string>(Store::LEGACY_UNLOCKED_ITEMS, Ids{"boot"}, "shoes");
    Brenlo::SetList<std::string>(Store::LEGACY_EQUIPPED_ITEMS, Ids{"boot"}, "shoes");
    Store& store = MakeStore();
    EXPECT_TRUE(store.HasUnlocked("boot"));
    EXPECT_TRUE(store.Inventory().HasEquippedItem("boot"));
    EXPECT_TRUE(Brenlo::GetList<std::string>(Store::LEGACY_UNLOCKED_ITEMS, "shoes").empty());
    EXPECT_TRUE(Brenlo::GetList<std::string>(Store::LEGACY_EQUIPPED_ITEMS, "shoes").empty());
}

TEST_F(StoreTest, HiddenDefaultItemsStayOutOfTheirCategoryOnceAskedFor) {
    Store& store = MakeStore(R"("m_showDefaultItems": false,)");
    // Top is the only default item and drops out; the others keep the order of m_itemsOrder.
    EXPECT_EQ(IdsOf(store.GetDataForCategory(Category("Hats"))), (Ids{"cap", "crown", "vid", "r1", "r2"}));
    EXPECT_EQ(IdsOf(store.GetSortedItems().front().second), (Ids{"cap", "crown", "vid", "r1", "r2"}));
    EXPECT_EQ(IdsOf(store.GetLockedItems(Category("Shoes"))), (Ids{"boot", "sock"}));
}

TEST_F(StoreTest, AffordabilityCountsVideosOnlyWhenAskedAndNeverProgressRewards) {
    Store& store = MakeStore();
    // With an empty bank, vid counts as affordable only if videos are allowed; its price of 1 does
    // not come into it.
    EXPECT_FALSE(store.CanAfford("vid", false));
    EXPECT_TRUE(store.CanAfford("vid", true));
    EXPECT_FALSE(store.CanAffordAnyItem(false));
    EXPECT_TRUE(store.CanAffordItemInCategory(Category("Hats"), true));
    // 59 is one short of cap and crown. Top is already owned and vid needs the flag, so nothing in
    // hats is left to buy. In the whole store boot and sock cost 10 each, and boot is listed
    // first.
    m_bank->AddMoney(59, std::nullopt, "", "");
    EXPECT_FALSE(store.CanAffordItemInCategory(Category("Hats"), false));  // only r1 and r2 are that cheap
    EXPECT_EQ(store.FindMostExpensiveAffordableItem()->clientID, "boot");
    m_bank->AddMoney(1, std::nullopt, "", "");
    EXPECT_EQ(store.FindMostExpensiveAffordableItem()->clientID, "cap");  // the first of equal prices
    // No random unlock has been bought, so this is the first price of the list. Shoes has no list
    // and gives 0.
    EXPECT_EQ(store.GetRandomUnlockPrice(Category("Hats")), 100);
    EXPECT_EQ(store.GetRandomUnlockPrice(Category("Shoes")), 0);
}

TEST_F(StoreTest, SkippedProgressRewardsReturnOnlyOnceEveryRewardHasBeenSeen) {
    Store& store = MakeStore();
    store.UnlockCustomisationWithClientID("cap", false);  // seen, but no progress reward
    store.SkipCustomisationWithClientID("r1");
    EXPECT_TRUE(store.IsProgressRewardSkipped(Find("r1")));
    EXPECT_EQ(store.GetNextProgressRewardUnlock()->clientID, "r2");
    store.SkipCustomisationWithClientID("r2");
    // Skipping r2 completes the two rewards, so both skips are taken back and r1 is next again.
    // Top and cap stay in the seen list because they were not skipped, and being no rewards they
    // did not help to complete it.
    EXPECT_FALSE(store.IsProgressRewardSkipped(Find("r1")));
    EXPECT_EQ(store.Inventory().GetSeenItems(), (Ids{"top", "cap"}));
    EXPECT_EQ(store.GetNextProgressRewardUnlock()->clientID, "r1");
}

TEST_F(StoreTest, TheUnlockLevelOfAProgressRewardIsNeverWithoutAnIncrease) {
    Store& store = MakeStore();
    ProgressSettings().progressTowardsRewardDefault = 25;
    // At 25 per level a reward takes four levels to reach 100, and r2 is the second in the list,
    // so it arrives at level 8.
    EXPECT_EQ(store.GetUnlockLevel(Find("r2")), 8);
    ProgressSettings().progressTowardsRewardDefault = 0;
    // Without an increase no level would ever bring the reward, and -1 says so in place of a
    // division by zero.
    EXPECT_EQ(store.GetUnlockLevel(Find("r1")), -1);
    EXPECT_EQ(store.GetUnlockLevel(Find("cap")), -1);
}

TEST_F(StoreTest, ABuyRaisesItsEventAndSendsTheShopEvent) {
    Store& store = MakeStore();
    m_bank->AddMoney(70, std::nullopt, "", "");
    store.PurchaseCustomisation(Find("cap"), true);
    // The item is put on before its purchase is announced, so a listener to the purchase already
    // finds it worn.
    EXPECT_EQ(m_events, (Ids{"equip cap", "bought cap"}));
    const auto sent = m_analytics->Sent();
    std::shared_ptr<BNAnalytics::GenericEvent> shop;
    // Other events may have been sent as well, so the one wanted is picked by name, and the check
    // below stops the test if it is not among them.
    for (const auto& event : sent) {
        if (event->EventName() == "shop_cosmetic") shop = event;
    }
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(RecordingAnalytics::Str(*shop, 0), "hats");
    EXPECT_EQ(RecordingAnalytics::Str(*shop, 1), "cap");
    EXPECT_EQ(RecordingAnalytics::Int(*shop, 0), 60);
    // This is the balance before the purchase: 70 and not the 10 that remain after paying 60.
    EXPECT_EQ(RecordingAnalytics::Int(*shop, 1), 70);
    // The extra parentheses are needed because the macro would otherwise split its argument at the
    // comma between the template arguments.
    EXPECT_FALSE((shop->GetDictValue<P::GenericParameter0<bool>, bool>()));
}

TEST_F(StoreTest, InWorldPiecesShowExactlyWhileTheirItemIsWorn) {
    Store& store = MakeStore();
    store.UnlockCustomisationWithClientID("cap", false);
    // Cap starts inactive in the prefab, so it can appear below only if the controller switches it
    // on.
    WriteAsset("Resources/Prefabs/Car.prefab.json", R"({"id": 1, "name": "Car",
        "components": [{"type": "ObjectCustomisationController"}], "children": [
        {"id": 2, "name": "Top", "components": [{"type": "ObjectCustomisationItem", "fields": {"m_data": {"asset": "Custom/top"}}}]},
        {"id": 3, "name": "Cap", "active": false, "components": [
            {"type": "ObjectCustomisationItem", "fields": {"m_data": {"asset": "Custom/cap"}}}]}]})");
    auto* car = engine::Instantiate(engine::Resources::Load<ObjectCustomisationController>("Prefabs/Car"));
    engine::Transform* root = car->GetGameObject()->GetTransform();
    EXPECT_TRUE(root->Find("Top")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(car->GetCurrentCustomization(), root->Find("Top")->GetGameObject());
    // No frame is stepped before the checks, so the pieces have to change during the equip itself.
    // Hats is exclusive, which is why top's piece goes as cap's appears.
    store.EquipCustomisationWithClientId("cap");
    EXPECT_FALSE(root->Find("Top")->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(root->Find("Cap")->GetGameObject()->IsActiveSelf());
}

TEST_F(StoreTest, AStoreBesideTheProgressRewardManagerIsItsSource) {
    Store& store = MakeStore("", R"(, {"type": "ProgressRewardManager"})");
    ProgressRewardManager* manager = ProgressRewardManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The store is compared as the interface type, since a base part can lie at another address
    // than the object it belongs to.
    EXPECT_EQ(manager->ProgressRewardable(), static_cast<IProgressRewardable*>(&store));
    store.UnlockItemWithClientId("r1", false);
    store.UnlockItemWithClientId("r2", false);
    // r1 and r2 are the whole reward list, so the manager, asking through the interface, must find
    // it complete.
    EXPECT_TRUE(manager->ProgressRewardable()->HasUnlockedAllProgressRewardItems());
}

}  // namespace
