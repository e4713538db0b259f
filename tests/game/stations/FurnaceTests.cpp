#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/car/Car.h"
#include "game/events/GameplayEvents.h"
#include "game/stations/CurrencyExchangeStation.h"
#include "game/stations/CurrencyExchanger.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "tests/game/heads/HeadsWorld.h"

namespace {

class FurnaceTest : public HeadsWorld {
protected:
    FurnaceTest() {
        SetCapacity(50.0f);
        m_cash = GameplayEvents::CashUI.Subscribe([this](engine::Vector3) { ++m_coinIcons; });
        // The furnace: a trigger on the layer "World", its till, its unload point, fire and smoke.
        WriteAsset("Resources/Prefabs/Furnace.prefab.json", R"({"id": 1, "name": "Furnace", "layer": "World",
            "transform": {"position": [0, 30, 0]},
            "components": [
                {"type": "BoxCollider2D", "fields": {"m_isTrigger": true, "m_size": [4, 4]}},
                {"type": "CurrencyExchangeStation", "fields": {
                    "m_unloadPoint": {"ref": 2, "component": "Transform"},
                    "m_currencyExchanger": {"ref": 3, "component": "CurrencyExchanger"},
                    "m_fire": {"ref": 4, "component": "ParticleSystem"},
                    "m_smoke": {"ref": 5, "component": "ParticleSystem"}}}],
            "children": [
                {"id": 2, "name": "UnloadPoint", "transform": {"position": [0, 2, -3]}},
                {"id": 3, "name": "Till", "components": [{"type": "CurrencyExchanger", "fields": {
                    "m_zombieCurrenciesData": [{"asset": "Heads/Red"}, {"asset": "Heads/Blue"},
                                               {"asset": "Heads/Red"}]}}]},
                {"id": 4, "name": "Fire", "components": [{"type": "ParticleSystem", "fields": {"m_loop": true,
                    "m_playOnAwake": false}}]},
                {"id": 5, "name": "Smoke", "components": [{"type": "ParticleSystem", "fields": {"m_loop": true,
                    "m_playOnAwake": false}}]}]})");
    }

    CurrencyExchangeStation* MakeFurnace() {
        auto* furnace =
            engine::Instantiate(engine::Resources::Load<CurrencyExchangeStation>("Prefabs/Furnace"));
        Step();
        return furnace;
    }
    static CurrencyExchanger* Till(CurrencyExchangeStation* furnace) {
        return furnace->GetGameObject()->GetComponentInChildren<CurrencyExchanger>();
    }
    static engine::ParticleSystem* Fire(CurrencyExchangeStation* furnace) {
        return furnace->GetTransform()->Find("Fire")->GetGameObject()->GetComponent<engine::ParticleSystem>();
    }
    static engine::Transform* Point(CurrencyExchangeStation* furnace) {
        return furnace->GetTransform()->Find("UnloadPoint");
    }

    // Two red heads then four blue ones on the trunk.
    void Stack(CarTrunk* trunk) {
        for (const char* id : {"head_red", "head_red", "head_blue", "head_blue", "head_blue", "head_blue"})
            trunk->TryStoreElement(Drop(id, {2, 0, 0}));
        Step(70, 1.0 / 60.0);
    }

    int m_coinIcons = 0;
    engine::Subscription m_cash;
};

TEST_F(FurnaceTest, EachLandingPaysAtOnceAndTheTotalsAtEachCompletionAreElevenThenTwentySix) {
    CarTrunk* trunk = MakeTrunk();
    CurrencyExchangeStation* furnace = MakeFurnace();
    Stack(trunk);
    std::vector<int64_t> coinsAtCompletion;
    trunk->UnloadVisuals(Point(furnace), Till(furnace), [&] { coinsAtCompletion.push_back(Money("coin")); });

    // Red: 2 heads leave at 0 and 0.1 s; blue: 4 at 0, 0.1, 0.2 and 0.3 s; each flies 0.5 s.
    Step(27, 0.02);  // 0.54 s: the first head of each type has landed
    EXPECT_EQ(Money("coin"), 3 + 5);
    EXPECT_EQ(Money("head_red"), 1);
    EXPECT_EQ(Money("head_blue"), 3);
    EXPECT_EQ(m_coinIcons, 2);
    Step(40, 0.02);
    EXPECT_EQ(coinsAtCompletion, (std::vector<int64_t>{11, 26}));
    EXPECT_EQ(Money("head_red"), 0);
    EXPECT_EQ(Money("head_blue"), 0);
    EXPECT_EQ(m_coinIcons, 6);
    EXPECT_TRUE(SavedStack().empty());
}

TEST_F(FurnaceTest, ARestartInTheMiddleOfAnUnloadLosesNeitherHeadsNorCoins) {
    CarTrunk* trunk = MakeTrunk();
    CurrencyExchangeStation* furnace = MakeFurnace();
    Stack(trunk);
    trunk->UnloadVisuals(Point(furnace), Till(furnace), {});
    Step(32, 0.02);  // 0.64 s: red is complete, two blue heads have landed, two are on their way
    ASSERT_EQ(Money("coin"), 2 * 3 + 2 * 5);
    Brenlo::Save();
    // What the next start reads: the two blue heads not yet exchanged, still banked, and the coins paid.
    std::unique_ptr<BNCore::SaveDataManager> next = Restart();
    EXPECT_EQ(next->GetList<std::string>(CarTrunk::VISUAL_DATA_STORED),
              (std::vector<std::string>{"head_blue", "head_blue"}));
    EXPECT_EQ(next->GetLong(LocalBank::SIMPLE_BANK_MONEY, "head_blue"), 2);
    EXPECT_EQ(next->GetLong(LocalBank::SIMPLE_BANK_MONEY, "coin"), 16);

    // The run ends: car, heads and furnace are gone. The next start rebuilds them from the save.
    engine::Object::DestroyImmediate(trunk->GetTransform()->GetParent()->GetGameObject());
    engine::Object::DestroyImmediate(furnace->GetGameObject());
    Step();
    CarTrunk* again = MakeTrunk();
    EXPECT_EQ(again->GetNumStoredItems(), 2);
    furnace = MakeFurnace();
    again->UnloadVisuals(Point(furnace), Till(furnace), {});
    Step(60, 0.02);
    EXPECT_EQ(Money("coin"), 2 * 3 + 4 * 5);
    EXPECT_EQ(Money("head_blue"), 0);
    EXPECT_TRUE(SavedStack().empty());
}

TEST_F(FurnaceTest, TheTillExchangesOnlyKnownCurrenciesTheBankHolds) {
    CurrencyExchangeStation* furnace = MakeFurnace();
    CurrencyExchanger* till = Till(furnace);
    till->ExchangeWithVisuals("head_gone");
    till->ExchangeWithVisuals("head_red");  // none banked
    EXPECT_EQ(m_coinIcons, 0);
    EXPECT_EQ(till->GetExchangedSinceCompletion("head_red"), 0);
    m_bank->AddMoney(1, std::nullopt, "collect", "head_plain");
    till->ExchangeWithVisuals("head_plain");  // banked, but this furnace does not take it
    EXPECT_EQ(Money("head_plain"), 1);
    EXPECT_EQ(Money("coin"), 0);
    EXPECT_EQ(till->GetExchangeAmount("head_blue", 3), 15);
    EXPECT_EQ(till->GetExchangeAmount("head_gone", 3), 0);
}

TEST_F(FurnaceTest, OnlyACarDrivingInWithAStackLightsTheFurnace) {
    CarTrunk* trunk = MakeTrunk();
    engine::GameObject* car = trunk->GetTransform()->GetParent()->GetGameObject();
    car->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
    car->AddComponent<Car>();
    CurrencyExchangeStation* furnace = MakeFurnace();
    engine::ParticleSystem* fire = Fire(furnace);
    EXPECT_FALSE(fire->GetLoop());  // set not to loop when the furnace starts

    // A body on another layer does nothing; an empty trunk does nothing.
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->AddComponent<engine::Rigidbody2D>();
    crate->AddComponent<engine::CircleCollider2D>();
    crate->GetTransform()->SetPosition({0, 30, 0});
    car->GetTransform()->SetPosition({0, 30, 0});
    Step(3, 0.02);
    EXPECT_FALSE(fire->IsPlaying());
    car->GetTransform()->SetPosition({0, 0, 0});
    Step(3, 0.02);

    Stack(trunk);
    car->GetTransform()->SetPosition({0, 30, 0});
    Step(3, 0.02);
    EXPECT_EQ(trunk->GetNumStoredItems(), 0);
    EXPECT_EQ(trunk->GetNumUnloadingItems(), 6);
    EXPECT_TRUE(fire->IsPlaying());
    EXPECT_TRUE(fire->GetLoop());
    Step(60, 0.02);
    EXPECT_FALSE(fire->GetLoop());  // it dies out once the heads have burnt
    EXPECT_EQ(Money("coin"), 26);
}

}  // namespace
