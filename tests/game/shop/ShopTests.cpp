/*
 * Tests the shop from the car driving into the station's trigger to the purchase of an upgrade and
 * the return to the camp. The station tests follow one chain: the car enters, the camera blends,
 * the popup opens, and closing it runs the chain backwards before the car is given back. The popup
 * tests skip the station and open the popup directly, then check prices, value lines, tab badges
 * and which item list is shown. Upgrade levels, coins and cameras live in the ShopWorld set up for
 * each test, so coins and sections are set before a popup is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "game/shop/ShopInitialUnlocks.h"
#include "game/shop/ShopItemWidget.h"
#include "game/shop/ShopSectionWidget.h"
#include "game/shop/ShopStation.h"
#include "game/shop/ShopStationPopUp.h"
#include "game/shop/ShopTabButton.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "tests/game/shop/ShopWorld.h"

namespace {

using GameEnums::CameraType;

// The popup, its tab template, its item list and item template (no animations: it is idle as soon
// as it starts).
std::string PopupTemplate(int activeIndex = 0) {
    // The "ref" numbers point to the "id" of an object in this same prefab, so an id and its refs
    // have to change together. Tab, Item, NameLine and InfoLine are inactive patterns: with no
    // sections the popup reports no tabs and no items, although the patterns are there. The index
    // is spliced in between two raw strings so that a test can ask for a section that does not
    // exist.
    return R"({"id": 1, "name": "ShopStationPopUp", "components": [
        {"type": "ShopStationPopUp", "fields": {"m_tapPanel": {"ref": 2, "component": "Transform"},
            "m_shopTabButton": {"ref": 3, "component": "ShopTabButton"},
            "m_shopSectionWidget": {"ref": 6, "component": "ShopSectionWidget"},
            "m_closeButton": {"ref": 20, "component": "Button"}, "m_activeWidgetIndex": )" +
           std::to_string(activeIndex) + R"(}}],
      "children": [
        {"id": 2, "name": "Tabs", "children": [
            {"id": 3, "name": "Tab", "active": false, "components": [{"type": "Image"}, {"type": "Button"},
                {"type": "ShopTabButton", "fields": {"m_button": {"ref": 3, "component": "Button"},
                    "m_icon": {"ref": 3, "component": "Image"}, "m_notification": {"ref": 4}}}],
             "children": [{"id": 4, "name": "Badge", "active": false}]}]},
        {"id": 6, "name": "List", "components": [{"type": "ShopSectionWidget", "fields": {
            "m_shopItemWidget": {"ref": 7, "component": "ShopItemWidget"},
            "m_shopItemWidgetParent": {"ref": 6, "component": "Transform"}}}],
         "children": [
            {"id": 7, "name": "Item", "active": false, "components": [{"type": "ShopItemWidget", "fields": {
                "m_purchaseButton": {"ref": 8, "component": "Button"}, "m_costText": {"ref": 9, "component": "Text"},
                "m_levelPanel": {"ref": 10}, "m_levelText": {"ref": 11, "component": "Text"},
                "m_shopItemInfoPanel": {"ref": 12, "component": "Transform"},
                "m_shopItemName": {"ref": 13, "component": "ShopItemInfo"},
                "m_shopItemInfo": {"ref": 14, "component": "ShopItemInfo"}}}],
             "children": [
                {"id": 8, "name": "Buy", "components": [{"type": "Image"}, {"type": "Button"}]},
                {"id": 9, "name": "Cost", "components": [{"type": "Text"}]},
                {"id": 10, "name": "LevelPanel", "children": [{"id": 11, "name": "Level", "components": [{"type": "Text"}]}]},
                {"id": 12, "name": "Info", "children": [
                    {"id": 13, "name": "NameLine", "active": false, "components": [{"type": "Text"},
                        {"type": "ShopItemInfo", "fields": {"m_text": {"ref": 13, "component": "Text"}}}]},
                    {"id": 14, "name": "InfoLine", "active": false, "components": [{"type": "Text"},
                        {"type": "ShopItemInfo", "fields": {"m_text": {"ref": 14, "component": "Text"}}}]}]}]}]},
        {"id": 20, "name": "Close", "components": [{"type": "Image"}, {"type": "Button"}]}]})";
}

class ShopTest : public ShopWorld {
protected:
    // With its centre at (0, 10) and a size of 10 by 10, the trigger spans x -5 to 5 and y 5 to
    // 15. A car at (0, -10) is therefore outside and one at (0, 8) inside. The parking spot is a
    // child of the station: (0, 10) + (3, -4) = (3, 6).
    ShopTest() {
        WriteAsset("Resources/Prefabs/Popups/ShopStationPopUp.prefab.json", PopupTemplate());
        // The station's trigger covers the parking spot at (3, 6).
        WriteAsset("Resources/Prefabs/Shop.prefab.json", R"({"id": 1, "name": "Shop", "layer": "World",
            "tag": "ShopStation", "transform": {"position": [0, 10, 0]},
            "components": [{"type": "BoxCollider2D", "fields": {"m_isTrigger": true, "m_size": [10, 10]}},
                {"type": "ShopStation", "fields": {"m_shopArea": {"ref": 2, "component": "Transform"}}}],
            "children": [{"id": 2, "name": "ShopArea", "transform": {"position": [3, -4, 0]}}]})");
        m_closed =
            BNCore::CoreEvents::PopupClosed.Subscribe([this](BNCore::PopUpBase*) { ++m_popupsClosed; });
    }

    ShopStation* MakeStation() {
        auto* station = engine::Instantiate(engine::Resources::Load<ShopStation>("Prefabs/Shop"));
        Step();
        return station;
    }
    // Opens the popup without a station, so no car is parked and no camera blend has to end first.
    // The two frames let it start and become idle.
    ShopStationPopUp* OpenPopup() {
        ShopStationPopUp* popup = BNCore::PopUpBase::ShowPopup<ShopStationPopUp>(ShopStationPopUp::PATH);
        Step(2);
        return popup;
    }
    static ShopStationPopUp* FindPopup() {
        return engine::World::Require().FindObjectOfType<ShopStationPopUp>();
    }
    // Gives null for an index past the list. Showing another section destroys the old items, so
    // fetch the item again after a tab change instead of keeping the pointer.
    static ShopItemWidget* Item(ShopStationPopUp* popup, size_t index) {
        const auto& items = popup->GetSectionWidget()->GetItems();
        return index < items.size() ? items[index].Get() : nullptr;
    }
    // Does not check the index, unlike Item; the caller has to stay below the number of tabs.
    static ShopTabButton* Tab(ShopStationPopUp* popup, size_t index) { return popup->GetTabs()[index].Get(); }
    // Steps 0.05 s frames until `done`, at most 3 s of them; false when it never happened.
    template <class Done>
    bool StepUntil(Done done) {
        for (int i = 0; i < 60; ++i) {
            if (done()) return true;
            Step(1, 0.05);
        }
        // The loop tests before each step, so the state after the 60th step has not been looked at
        // yet.
        return done();
    }

    int m_popupsClosed = 0;
    // Declared after the counter and so destroyed before it, because the handler writes to the
    // counter through this.
    engine::Subscription m_closed;
};

TEST_F(ShopTest, DrivingInParksTheCarBlendsToTheShopAndOpensThePopupOnce) {
    ShopStation* station = MakeStation();
    Car* car = MakeCar({0, -10, 0});
    ASSERT_EQ(car->GetState(), Car::States::IDLE);
    car->GetTransform()->SetPosition({0, 8, 0});  // drives into the trigger
    // Two frames of 0.02 s make 0.04 s, less than the 0.1 s blend, so the car is already taken
    // while the popup must still be missing.
    Step(2, 0.02);
    EXPECT_EQ(car->GetState(), Car::States::SHOP);
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::SHOP);
    EXPECT_EQ(FindPopup(), nullptr);  // the popup waits for the blend

    ASSERT_TRUE(StepUntil([] { return FindPopup() != nullptr; }));
    EXPECT_TRUE(station->IsShopActive());
    // 25 frames of 0.05 s are 1.25 s, enough for the 1 s move to finish before the position is
    // compared.
    Step(25, 0.05);  // the 1 s park and turn are over
    const engine::Vector3 parked = car->GetTransform()->GetPosition();
    EXPECT_NEAR(parked.x, 3.0f, 1e-3f);
    EXPECT_NEAR(parked.y, 6.0f, 1e-3f);
    EXPECT_NEAR(car->GetModel()->GetEulerAngles().z, 190.0f, 1e-2f);

    // Neither a second popup object nor a second entry in the active count may result.
    station->ShowPopUp();  // a second request while the shop is open
    Step();
    EXPECT_EQ(engine::World::Require().FindObjectsOfType<ShopStationPopUp>().size(), 1u);
    EXPECT_EQ(BNCore::PopUpBase::NumPopupsActive(), 1);
}

TEST_F(ShopTest, ClosingBlendsBackToTheCampThenFreesTheShopAndReturnsControl) {
    ShopStation* station = MakeStation();
    Car* car = MakeCar({0, -10, 0});
    car->GetTransform()->SetPosition({0, 8, 0});
    ASSERT_TRUE(StepUntil([] { return FindPopup() != nullptr; }));
    ShopStationPopUp* popup = FindPopup();
    Step(2);
    popup->OnClickClose();
    // The template has no closing animation, so one frame is enough for the popup to disappear.
    Step();
    EXPECT_EQ(FindPopup(), nullptr);
    EXPECT_EQ(m_popupsClosed, 1);
    // The camera choice changes at once; what takes time is the blend towards it, and the station
    // waits for that.
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::FOLLOW_CAMP);
    // Until the blend back has ended the shop stays taken and the car parked.
    EXPECT_TRUE(station->IsShopActive());
    EXPECT_EQ(car->GetState(), Car::States::SHOP);
    ASSERT_TRUE(StepUntil([&] { return !station->IsShopActive(); }));
    // Allows one frame between the station becoming free and the car being back in IDLE.
    Step();
    EXPECT_EQ(car->GetState(), Car::States::IDLE);
}

TEST_F(ShopTest, APopupThatCannotBeShownFreesTheShopAndReturnsTheCar) {
    m_ui->SetCanvas(nullptr);  // no root canvas: no popup can be made
    ShopStation* station = MakeStation();
    Car* car = MakeCar({0, -10, 0});
    car->GetTransform()->SetPosition({0, 8, 0});
    // SHOP has to be seen first. The car starts in IDLE, so waiting for IDLE alone would succeed
    // before anything had happened.
    ASSERT_TRUE(StepUntil([&] { return car->GetState() == Car::States::SHOP; }));
    ASSERT_TRUE(StepUntil([&] { return car->GetState() == Car::States::IDLE; }));
    EXPECT_FALSE(station->IsShopActive());
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::FOLLOW_CAMP);

    // With no camp camera either there is nothing to wait for.
    CameraManager::Instance()->UnregisterCamera(CameraType::FOLLOW_CAMP);
    // The car has to be outside the trigger for a few frames so that moving it back counts as a
    // new entry.
    car->GetTransform()->SetPosition({0, -10, 0});
    Step(3, 0.02);
    car->GetTransform()->SetPosition({0, 8, 0});
    ASSERT_TRUE(StepUntil([&] { return car->GetState() == Car::States::SHOP; }));
    ASSERT_TRUE(StepUntil([&] { return car->GetState() == Car::States::IDLE; }));
    EXPECT_FALSE(station->IsShopActive());
}

TEST_F(ShopTest, APurchaseRaisesEveryUpgradeOnceThenChargesTheLeadPriceOnce) {
    SetCoins(100);
    ShopStationPopUp* popup = OpenPopup();
    ShopItemWidget* combo = Item(popup, 0);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->CanPurchase());
    // Both handlers append to the same list, so its order shows that the levels rise before the
    // money is taken.
    std::vector<std::string> events;
    engine::Subscription upgraded =
        UpgradeManager::UpgradeUpgraded.Subscribe([&](const std::string& key) { events.push_back(key); });
    engine::Subscription paid =
        BaseBank::MoneyValueChanged.Subscribe([&](int64_t total, const std::string& id, int64_t change) {
            events.push_back(id + " " + std::to_string(total) + " " + std::to_string(change));
        });

    combo->GetPurchaseButton()->Press();
    // The payment entry reads as id, new total, amount: 90 coins left after 10 were spent. The
    // amount is reported as a positive number.
    EXPECT_EQ(events, (std::vector<std::string>{POWER, SPEED, "coin 90 10"}));
    EXPECT_EQ(Level(POWER), 1);
    EXPECT_EQ(Level(SPEED), 1);
    EXPECT_EQ(Coins(), 90);
    // At level 1 the next price is 10 + 5 = 15. Power has gone from 1 to 1 + 0.5 = 1.5 and speed
    // from 4 to 4 + 1 = 5; both can still rise, so both lines carry "+".
    EXPECT_EQ(combo->GetCostText(), "$15");
    EXPECT_EQ(combo->GetLevelText(), "1");
    EXPECT_EQ(combo->GetValueLines(), (std::vector<std::string>{"Power +1.5", "Speed +5"}));
}

TEST_F(ShopTest, APurchaseThatCannotBePaidOrIsCappedChangesNothing) {
    struct Case {
        const char* name;
        int64_t coins;
        int powerLevel;
    };
    // 9 coins are one short of the lead price of 10. In the second case money is plentiful, so
    // only the cap of 3 on power can refuse the sale. Both cases share one world and levels only
    // go up here, so the capped case has to come last.
    for (const Case& c : {Case{"too poor", 9, 0}, Case{"capped", 10000, 3}}) {
        SCOPED_TRACE(c.name);
        for (int i = Level(POWER); i < c.powerLevel; ++i) UpgradeManager::Instance()->Upgrade(POWER);
        // Set before the handlers subscribe, so that this change cannot be counted as an event of
        // the purchase.
        SetCoins(c.coins);
        ShopStationPopUp* popup = OpenPopup();
        ShopItemWidget* combo = Item(popup, 0);
        ASSERT_NE(combo, nullptr);
        int events = 0;
        engine::Subscription upgraded =
            UpgradeManager::UpgradeUpgraded.Subscribe([&](const std::string&) { ++events; });
        engine::Subscription paid =
            BaseBank::MoneyValueChanged.Subscribe([&](int64_t, const std::string&, int64_t) { ++events; });
        EXPECT_FALSE(combo->CanPurchase());
        EXPECT_FALSE(combo->GetPurchaseButton()->GetInteractable());
        // Calls the handler directly, past the disabled button: OnPurchase has to check for itself
        // whether the sale is allowed.
        combo->OnPurchase();  // reached anyway (a scripted press)
        EXPECT_EQ(events, 0);
        EXPECT_EQ(Level(POWER), c.powerLevel);
        EXPECT_EQ(Level(SPEED), 0);
        EXPECT_EQ(Coins(), c.coins);
        // The next case opens a popup of its own, so this one is closed and given a frame to go
        // away.
        popup->Close();
        Step();
    }
}

TEST_F(ShopTest, ItemLinesShowMaxWithoutPlusAtTheCapAndHideTheLevelOfAnItemNotYetOwned) {
    SetCoins(1000);
    ShopStationPopUp* popup = OpenPopup();
    ShopItemWidget* combo = Item(popup, 0);
    // Level 0 of an item not flagged unlocked: no level, no "+".
    EXPECT_FALSE(combo->IsLevelPanelShown());
    EXPECT_EQ(combo->GetValueLines(), (std::vector<std::string>{"Power 1", "Speed 4"}));
    EXPECT_EQ(combo->GetCostText(), "$10");
    for (int i = 0; i < 3; ++i) UpgradeManager::Instance()->Upgrade(POWER);
    // The levels were raised through the manager and not by a purchase, so the item is told to
    // refresh its texts. Power at level 3 is then 1 + 3 * 0.5 = 2.5, while speed is still at its
    // level 0 value of 4.
    combo->UpdateAllItem();
    // The lead is capped: "Max", not for sale, and no "+" even though speed could still rise.
    EXPECT_EQ(combo->GetCostText(), "Max");
    EXPECT_FALSE(combo->CanPurchase());
    EXPECT_TRUE(combo->IsLevelPanelShown());
    EXPECT_EQ(combo->GetValueLines(), (std::vector<std::string>{"Power 2.5", "Speed 4"}));

    // A negative line never carries "+".
    popup->TryShowSectionWidget(1);
    // Section 1 has replaced the item list, so index 0 is now the Reload item and combo must not
    // be used any more.
    ShopItemWidget* reload = Item(popup, 0);
    reload->OnPurchase();
    EXPECT_EQ(Level(GUN_CD), 1);
    // The value falls with the level: 1 - 0.25 = 0.75. The 30 coins it costs are there, since
    // raising power through the manager charged nothing.
    EXPECT_EQ(reload->GetValueLines(), (std::vector<std::string>{"Reload 0.75"}));
}

TEST_F(ShopTest, OnlyUnselectedTabsCarryABadgeAndTheSelectedTabDoesNotRebuild) {
    SetCoins(50);  // both sections' items are affordable
    ShopStationPopUp* popup = OpenPopup();
    ASSERT_EQ(popup->GetTabs().size(), 2u);
    EXPECT_FALSE(Tab(popup, 0)->IsNotificationShown());
    EXPECT_TRUE(Tab(popup, 1)->IsNotificationShown());

    // Tells a rebuilt list from an untouched one: the reference turns false as soon as this item
    // is destroyed.
    const engine::Ref<ShopItemWidget> shown(Item(popup, 0));
    Tab(popup, 0)->GetButton()->Press();
    // There are two tabs, so index 7 is ignored and the current section stays as it is.
    popup->TryShowSectionWidget(7);  // past the tabs
    EXPECT_TRUE(shown);
    EXPECT_EQ(popup->GetActiveWidgetIndex(), 0);

    Tab(popup, 1)->GetButton()->Press();
    EXPECT_FALSE(shown);
    EXPECT_EQ(popup->GetActiveWidgetIndex(), 1);
    EXPECT_TRUE(Tab(popup, 0)->IsNotificationShown());
    EXPECT_FALSE(Tab(popup, 1)->IsNotificationShown());

    // Spending down to 9 coins: the badge goes one frame after the level rise.
    SetCoins(10);
    Item(popup, 0)->OnPurchase();  // 30 coins: refused
    EXPECT_EQ(Level(GUN_CD), 0);
    popup->TryShowSectionWidget(0);
    // Combo costs 10 at level 0 and takes the last coins. Reload costs 30, so its unselected tab
    // has nothing left to announce.
    Item(popup, 0)->OnPurchase();
    // The badge is not refreshed within the purchase call itself, so frames have to pass before it
    // is read.
    Step(2);
    EXPECT_FALSE(Tab(popup, 1)->IsNotificationShown());
}

TEST_F(ShopTest, NoSectionsOrAnIndexPastThemShowAnEmptyList) {
    // Without sections the popup must still open, with no tabs and no items, instead of failing to
    // show.
    SetSections({});
    ShopStationPopUp* empty = OpenPopup();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->GetTabs().empty());
    EXPECT_TRUE(empty->GetSectionWidget()->GetItems().empty());
    empty->Close();
    Step();

    SetSections({{"Combo"}});
    WriteAsset("Resources/Prefabs/Popups/Past.prefab.json", PopupTemplate(4));
    auto* past = BNCore::PopUpBase::ShowPopup<ShopStationPopUp>("Prefabs/Popups/Past");
    Step(2);
    ASSERT_NE(past, nullptr);
    // Tabs follow the sections and not the active index: one section gives one tab even though the
    // index is 4. The list stays empty until a valid index is chosen.
    EXPECT_EQ(past->GetTabs().size(), 1u);
    EXPECT_TRUE(past->GetSectionWidget()->GetItems().empty());
    past->TryShowSectionWidget(0);
    EXPECT_EQ(past->GetSectionWidget()->GetItems().size(), 1u);
}

TEST_F(ShopTest, AnUnlockedStarterItemIsOwnedFromTheStartOnce) {
    WriteAsset("Resources/Shop/Starter.asset.json", R"({"type": "ShopUpgradeData", "fields": {
        "upgradeName": "Starter", "isUnlocked": true, "upgradesDataContainer": [
            {"upgradeType": "CAR_POWER", "upgradeData": {"asset": "Upgrades/Power"}},
            {"upgradeType": "GUN_CD", "upgradeData": {"asset": "Upgrades/GunCD"}}]}})");
    // Starter is the item flagged as unlocked; Combo, in the same section, is not. Speed belongs
    // to Combo alone and so has to stay at level 0.
    SetSections({{"Combo", "Starter"}});
    UpgradeManager::Instance()->Upgrade(GUN_CD);  // already owned: stays at 1
    ShopInitialUnlocks::Apply();
    // Applying twice must change nothing more: an unlock brings an upgrade up to level 1 and
    // leaves one that is already there.
    ShopInitialUnlocks::Apply();
    EXPECT_EQ(Level(POWER), 1);
    EXPECT_EQ(Level(GUN_CD), 1);
    EXPECT_EQ(Level(SPEED), 0);
    // The bank was given no coins, yet power, priced at 10, was granted: unlocks are free and
    // leave the total at 0.
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
