/*
 * Takes a car trunk through pickup, filling, restoring and unloading, and checks that three
 * records agree: the money in the bank, the saved stack and the heads held in the slots. The
 * fixture logs the car-is-full events, and heads reach the trunk either through a trigger contact
 * or by direct TryStoreElement calls. Capacity, and for the restore test the saved list and banked
 * money, must be in place before MakeTrunk. Banking shows at pickup, while flights and unloading
 * need simulated time to be stepped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/events/GameplayEvents.h"
#include "game/stations/CurrencyExchanger.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Layers.h"
#include "platform/physics/CircleCollider2D.h"
#include "tests/game/heads/HeadsWorld.h"

namespace {

using GameEnums::FTUEType;

// The car's side of a pickup: a head's trigger on the layer "World" tagged "Currency" goes to the
// trunk.
class HeadPickup : public engine::Behaviour {
public:
    engine::Ref<CarTrunk> m_trunk;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        engine::GameObject* object = other->GetGameObject();
        if (object->GetLayer() != engine::Layers::NameToLayer("World") || !object->CompareTag("Currency"))
            return;
        // The test assigns m_trunk after AddComponent returns, so an unset trunk is skipped here
        // rather than dereferenced. An object with the right layer and tag but no head component
        // is skipped too.
        if (auto* head = object->GetComponent<EnemyCurrencyVisual>(); head && m_trunk)
            m_trunk->TryStoreElement(head);
    }
};

class TrunkTest : public HeadsWorld {
protected:
    TrunkTest() {
        // Keeps the values in order, so a test can tell one report from a repeated one and see
        // full turn back into not full.
        m_full =
            GameplayEvents::CarIsFullEvent.Subscribe([this](bool full) { m_fullEvents.push_back(full); });
    }

    // Picks up `count` fresh heads of one type, one by one.
    std::vector<EnemyCurrencyVisual*> PickUp(CarTrunk* trunk, int count, const std::string& id = "head_red") {
        std::vector<EnemyCurrencyVisual*> heads;
        for (int i = 0; i < count; ++i) {
            EnemyCurrencyVisual* head = Drop(id, {3, 0, 0});
            trunk->TryStoreElement(head);
            // A head the trunk refuses is returned as well, which is how the test of ten gets hold
            // of the eleventh. No time is stepped in this loop, so checks made right after it see
            // the state before any head has landed.
            heads.push_back(head);
        }
        return heads;
    }

    // The till takes red and blue heads. It stands 20 units from the origin, so unloaded heads
    // have a distance to fly.
    CurrencyExchanger* MakeExchanger() {
        WriteAsset("Resources/Prefabs/Exchanger.prefab.json",
                   R"({"id": 1, "name": "Exchanger", "components": [
            {"type": "CurrencyExchanger", "fields": {"m_zombieCurrenciesData": [{"asset": "Heads/Red"},
                                                                             {"asset": "Heads/Blue"}]}}]})");
        auto* exchanger =
            engine::Instantiate(engine::Resources::Load<CurrencyExchanger>("Prefabs/Exchanger"));
        exchanger->GetTransform()->SetPosition({0, 20, 0});
        return exchanger;
    }

    std::vector<bool> m_fullEvents;
    engine::Subscription m_full;
};

TEST_F(TrunkTest, DrivingOverAHeadBanksItAndFliesItOntoTheFirstSlot) {
    SetCapacity(10.0f);
    CarTrunk* trunk = MakeTrunk();
    engine::GameObject* car = trunk->GetTransform()->GetParent()->GetGameObject();
    car->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    car->AddComponent<HeadPickup>()->m_trunk = trunk;
    EnemyCurrencyVisual* head = Drop("head_red", {6, 0, 0});
    Step(130, 1.0 / 60.0);  // it has come to rest
    EXPECT_EQ(Money("head_red"), 0);

    // Moving the transform collects nothing by itself; the next steps let physics report the
    // contact and HeadPickup pass the head on. Bank, parent and saved list are checked before the
    // 70 frames, about 1.2 s, that the head gets to reach its slot.
    car->GetTransform()->SetPosition({6, 0, 0});
    Step(3, 0.02);
    EXPECT_EQ(Money("head_red"), 1);
    EXPECT_TRUE(head->IsCollected());
    EXPECT_EQ(head->GetTransform()->GetParent(), trunk->GetTransform());
    EXPECT_EQ(trunk->GetNumStoredItems(), 1);
    EXPECT_EQ(SavedStack(), (std::vector<std::string>{"head_red"}));
    Step(70, 1.0 / 60.0);
    EXPECT_EQ(head->GetTransform()->GetLocalPosition(), trunk->SlotPosition(0));
    EXPECT_TRUE(m_fullEvents.empty());
}

TEST_F(TrunkTest, SlotsFillLayerByLayerAcrossThenAlong) {
    SetCapacity(10.0f);
    CarTrunk* trunk = MakeTrunk();
    ASSERT_EQ(trunk->GetMaxStorageValue(), 27);
    // The 27 slots are spaced 0.9 apart. One index further moves along z, three further moves
    // along x, and nine further goes up a layer: slot 9 is back at the first corner with y = 0.5 +
    // 0.9 = 1.4.
    EXPECT_EQ(trunk->SlotPosition(0), engine::Vector3(-0.9f, 0.5f, -0.9f));
    EXPECT_EQ(trunk->SlotPosition(1), engine::Vector3(-0.9f, 0.5f, 0.0f));
    EXPECT_EQ(trunk->SlotPosition(3), engine::Vector3(0.0f, 0.5f, -0.9f));
    EXPECT_EQ(trunk->SlotPosition(9), engine::Vector3(-0.9f, 1.4f, -0.9f));
    // Valid indices end at 26. One past the end gives the zero vector, not a position in a fourth
    // layer.
    EXPECT_EQ(trunk->SlotPosition(27), engine::Vector3::zero);
}

TEST_F(TrunkTest, TheTenthPickupFillsATrunkOfTenAndTheEleventhHeadIsLeftLying) {
    SetCapacity(10.0f);
    CarTrunk* trunk = MakeTrunk();
    PickUp(trunk, 9);
    EXPECT_TRUE(m_fullEvents.empty());
    engine::GameObject* cube = trunk->GetTransform()->Find("FullCube")->GetGameObject();
    EXPECT_FALSE(cube->IsActiveSelf());
    PickUp(trunk, 1);
    EXPECT_EQ(m_fullEvents, (std::vector<bool>{true}));
    EXPECT_TRUE(cube->IsActiveSelf());
    // Filling the trunk raises the full event and shows the cube, but the furnace guide waits
    // until a further head is refused.
    EXPECT_TRUE(m_guidesEnabled.empty());

    EnemyCurrencyVisual* eleventh = PickUp(trunk, 1)[0];
    EXPECT_FALSE(eleventh->IsCollected());
    EXPECT_EQ(Money("head_red"), 10);
    EXPECT_EQ(m_guidesEnabled, (std::vector<FTUEType>{FTUEType::FURNACE}));
    // The refused head changes neither the bank nor the event log: full is reported when the state
    // changes, not again at a refusal.
    EXPECT_EQ(m_fullEvents.size(), 1u);
}

// Capacity is rounded to the nearest whole head, a half to the even neighbour.
class TrunkCapacityTest : public TrunkTest, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(TrunkCapacityTest, FullAtTheRoundedCapacity) {
    SetCapacity(GetParam().first);
    CarTrunk* trunk = MakeTrunk();
    // One head short of the expected count must not be full, and one more must be. For 3.5 the
    // expected count is 4, so cutting the fraction off would report full at 3 and fail the first
    // check; for 2.5, rounding the half up to 3 would fail the second.
    PickUp(trunk, GetParam().second - 1);
    EXPECT_FALSE(trunk->IsBankFull());
    PickUp(trunk, 1);
    EXPECT_TRUE(trunk->IsBankFull());
}

INSTANTIATE_TEST_SUITE_P(HalfToEven, TrunkCapacityTest,
                         ::testing::Values(std::pair{2.5f, 2}, std::pair{3.5f, 4}, std::pair{3.4f, 3}));

TEST_F(TrunkTest, HeadsBeyondTheSlotsAreBankedButNeverStackedNorExchanged) {
    SetCapacity(40.0f);
    CarTrunk* trunk = MakeTrunk();
    std::vector<EnemyCurrencyVisual*> heads = PickUp(trunk, 40);
    EXPECT_EQ(Money("head_red"), 40);
    // The capacity of 40 exceeds the 27 slots, so the bank and the stack part ways here: 40 heads
    // are banked, 27 are stacked and saved, and 13 exist only as money.
    EXPECT_EQ(trunk->GetNumStoredItems(), 27);
    EXPECT_EQ(SavedStack().size(), 27u);
    Step(70, 1.0 / 60.0);
    for (int i = 27; i < 40; ++i) {
        EXPECT_FALSE(heads[static_cast<size_t>(i)]->GetGameObject()->IsActiveSelf());  // back in the pool
    }

    CurrencyExchanger* exchanger = MakeExchanger();
    Step();
    trunk->UnloadVisuals(exchanger->GetTransform(), exchanger, {});
    Step(120, 1.0 / 60.0);
    EXPECT_EQ(trunk->GetNumUnloadingItems(), 0);
    // Unloading exchanges the stacked heads alone: 40 - 27 = 13 stay banked, and 27 red heads at 3
    // coins pay 81.
    EXPECT_EQ(Money("head_red"), 13);
    EXPECT_EQ(Money("coin"), 27 * 3);
    EXPECT_TRUE(SavedStack().empty());
    EXPECT_TRUE(Brenlo::GetBool(CarTrunk::FURNACE_DEPOSIT_HEAD, false));
    // The furnace guide is reported as disabled even though no refused head ever enabled it in
    // this run; the shop guide follows.
    EXPECT_EQ(m_guidesDisabled, (std::vector<FTUEType>{FTUEType::FURNACE}));
    EXPECT_EQ(m_guidesEnabled, (std::vector<FTUEType>{FTUEType::SHOP_STATION}));
    EXPECT_EQ(m_fullEvents, (std::vector<bool>{true, false}));
}

TEST_F(TrunkTest, UnloadingSendsTheLastStoredHeadFirstAtATenthOfASecondApart) {
    SetCapacity(10.0f);
    CarTrunk* trunk = MakeTrunk();
    std::vector<EnemyCurrencyVisual*> heads = PickUp(trunk, 3);
    Step(70, 1.0 / 60.0);
    engine::Transform* point = engine::GameObject::Create("UnloadPoint")->GetTransform();
    point->SetPosition({0, 20, 0});
    // Without an exchanger nothing is paid, which leaves just the departures to observe.
    trunk->UnloadVisuals(point, nullptr, {});
    EXPECT_TRUE(SavedStack().size() == 3u);  // nothing has landed yet

    // -1 marks a head that has not left. Leaving shows as the head being reparented to the unload
    // point, and the first frame where that is seen is kept.
    std::vector<int> leftAt(3, -1);
    for (int frame = 1; frame <= 10; ++frame) {
        Step(1, 0.03);
        for (size_t i = 0; i < 3; ++i)
            if (leftAt[i] < 0 && heads[i]->GetTransform()->GetParent() == point) leftAt[i] = frame;
    }
    // Frames last 0.03 s. A delay of 0.1 s has passed at frame 4 (0.12 s, after 0.09 s) and 0.2 s
    // at frame 7 (0.21 s, after 0.18 s). Index 0 is the head stored first, so it leaves last.
    EXPECT_EQ(leftAt, (std::vector<int>{7, 4, 1}));  // 0.2 s, 0.1 s, at once
}

TEST_F(TrunkTest, TheSavedStackComesBackUpToTheSlotsSkippingUnknownCurrencies) {
    SetCapacity(10.0f);
    std::vector<std::string> saved(30, "head_red");
    // Of the 30 saved entries 29 are known, matching the 29 banked below. The 27 slots are then
    // filled from those, passing over the unknown one.
    saved[1] = "head_gone";
    Brenlo::SetList(CarTrunk::VISUAL_DATA_STORED, saved);
    m_bank->AddMoney(29, std::nullopt, "collect", "head_red");
    CarTrunk* trunk = MakeTrunk();
    EXPECT_EQ(trunk->GetNumStoredItems(), 27);
    EXPECT_EQ(SavedStack().size(), 30u);  // kept until the next landing rewrites it
    EXPECT_TRUE(trunk->IsBankFull());
    // With 29 banked against a capacity of 10, the restored trunk is full from the start and has
    // reported it once by the time MakeTrunk returns.
    EXPECT_EQ(m_fullEvents, (std::vector<bool>{true}));
    EXPECT_TRUE(trunk->GetTransform()->Find("FullCube")->GetGameObject()->IsActiveSelf());

    GameplayEvents::SendGameStartedEvent();
    EXPECT_EQ(m_guidesEnabled, (std::vector<FTUEType>{FTUEType::FURNACE, FTUEType::SHOP_STATION}));
}

}  // namespace
