/*
 * Drives the guide manager through whole sequences in a simulated world: a guide is requested,
 * frames are stepped, and the tests read back the car's state, the current camera, the dash line
 * and the saved flags. The fixture adds a guide manager and a car to ShopWorld, and the tests work
 * on both through shared pointers. Requests go to the manager directly or through TrunkGuides,
 * whose hooks reach the same manager. Reading the flags from the store lets a test tell a guide
 * that merely ended from one that was recorded as shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ftue/FTUEDashLine.h"
#include "game/ftue/FTUEManager.h"
#include "game/shop/ShopStation.h"
#include "game/trunk/TrunkGuides.h"
#include "platform/render/LineRenderer.h"
#include "tests/game/shop/ShopWorld.h"

namespace {

using GameEnums::CameraType;
using GameEnums::FTUEType;

class FTUETest : public ShopWorld {
protected:
    FTUETest() {
        m_guides = MakeGuides();
        m_car = MakeCar({0, -5, 0});
    }

    // A key that was never written reads as false, the same as one written as false.
    static bool Saved(const char* key) { return Brenlo::GetBool(key, false); }
    // Steps 0.05 s frames while `waiting`, at most 3 s; answers the seconds stepped.
    template <class Waiting>
    double StepWhile(Waiting waiting) {
        double seconds = 0.0;
        // The condition is checked before each frame, so a wait that is already over steps nothing
        // and returns 0. The cap also ends a wait whose condition never changes, so callers check
        // the state again afterwards.
        for (int i = 0; i < 60 && waiting(); ++i) {
            Step(1, 0.05);
            seconds += 0.05;
        }
        return seconds;
    }

    FTUEManager* m_guides = nullptr;
    Car* m_car = nullptr;
};

TEST_F(FTUETest, TheFirstFullTrunkStopsTheCarToursTheFurnaceAndThenShowsTheLine) {
    TrunkGuides::TryEnableFTUE(FTUEType::FURNACE);  // the trunk asks through its hook
    Step();
    EXPECT_EQ(m_car->GetState(), Car::States::CINEMATIC);
    ASSERT_TRUE(m_guides->IsActiveFTUE(FTUEType::FURNACE));
    FTUEDashLine* line = m_guides->GetDashLine(FTUEType::FURNACE);
    ASSERT_NE(line, nullptr);
    // The line exists as soon as the guide is active but stays hidden while the car is held for
    // the tour.
    EXPECT_FALSE(line->IsShown());

    // The camera is checked on both sides of the switch: still on the camp at 0.95 s and on the
    // furnace two frames later, at 1.05 s. This pins the delay to about one second without
    // depending on the exact frame.
    Step(19, 0.05);  // 0.95 s
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::FOLLOW_CAMP);
    Step(2, 0.05);
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::FURNACE);
    StepWhile([] { return !Saved(FTUEManager::FURNACE_STATION_FTUE_SHOWN); });
    EXPECT_TRUE(Saved(FTUEManager::FURNACE_STATION_FTUE_SHOWN));
    EXPECT_EQ(m_car->GetState(), Car::States::CINEMATIC);

    // Measures from the saved flag to the camera's switch to the enemies. The result is a multiple
    // of 0.05 s, so the tolerance allows two frames either way: 0.90 and 1.10 pass, 1.15 does not.
    const double shown =
        StepWhile([] { return CameraManager::Instance()->GetCurrentCamera() != CameraType::FOLLOW_ENEMIES; });
    EXPECT_NEAR(shown, 1.0, 0.11);
    StepWhile([&] { return m_car->GetState() == Car::States::CINEMATIC; });
    EXPECT_EQ(m_car->GetState(), Car::States::IDLE);
    EXPECT_TRUE(line->IsShown());
    // From the car to the furnace target, just above the ground.
    const engine::LineRenderer* drawn = line->GetLineRenderer();
    EXPECT_EQ(drawn->GetPosition(0), engine::Vector3(0, -5, -0.02f));
    EXPECT_EQ(drawn->GetPosition(1), engine::Vector3(-10, 0, -0.02f));

    // Unloading ends it; the furnace sequence is not considered again in this run.
    TrunkGuides::TryDisableFTUE(FTUEType::FURNACE);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::FURNACE));
    // With the flag cleared, nothing in the store speaks against the guide, so the refusal below
    // has to come from the manager's own memory of having handled the furnace.
    Brenlo::SetBool(FTUEManager::FURNACE_STATION_FTUE_SHOWN, false);
    m_guides->TryEnableFTUE(FTUEType::FURNACE);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::FURNACE));
    EXPECT_EQ(m_car->GetState(), Car::States::IDLE);
}

TEST_F(FTUETest, HeadsEverDeliveredMeanNoFurnaceGuideInTheWholeRun) {
    // The flag is set only around the first request. The second finds it cleared and is still
    // refused.
    Brenlo::SetBool(FTUEManager::FURNACE_DEPOSIT_HEAD, true);
    m_guides->TryEnableFTUE(FTUEType::FURNACE);
    Brenlo::SetBool(FTUEManager::FURNACE_DEPOSIT_HEAD, false);
    m_guides->TryEnableFTUE(FTUEType::FURNACE);  // once per run, even when a flag stopped it
    // These 3 s reach well past the one second after which a furnace tour would have moved the
    // camera, so a tour that had started would show in the checks below.
    Step(60, 0.05);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::FURNACE));
    EXPECT_EQ(m_car->GetState(), Car::States::IDLE);
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCamera(), CameraType::FOLLOW_CAMP);
    EXPECT_FALSE(Saved(FTUEManager::FURNACE_STATION_FTUE_SHOWN));
}

// Unlike the furnace guide, a shop request refused for lack of coins is not remembered, so a later
// one can succeed. Completing the guide is what rules it out afterwards.
TEST_F(FTUETest, TheShopGuideNeedsAnAffordableUpgradeAndEndsForGoodOnceCompleted) {
    SetCoins(5);  // the cheapest upgrade costs 10
    m_guides->TryEnableFTUE(FTUEType::SHOP_STATION);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
    m_guides->TryDisableFTUE(FTUEType::SHOP_STATION);  // not active: nothing written
    EXPECT_FALSE(Saved(FTUEManager::SHOP_STATION_FTUE_SHOWN));

    SetCoins(10);  // tried again at the next request
    m_guides->TryEnableFTUE(FTUEType::SHOP_STATION);
    ASSERT_TRUE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
    FTUEDashLine* line = m_guides->GetDashLine(FTUEType::SHOP_STATION);
    m_guides->TryEnableFTUE(FTUEType::SHOP_STATION);  // already active
    // The same pointer shows that the repeated request did not replace the line.
    EXPECT_EQ(m_guides->GetDashLine(FTUEType::SHOP_STATION), line);
    EXPECT_TRUE(line->IsShown());
    // The line follows the car: one frame after the move its start is at the new place, while its
    // end stays on the shop target.
    m_car->GetTransform()->SetPosition({2, 3, 0});
    Step();
    EXPECT_EQ(line->GetLineRenderer()->GetPosition(0), engine::Vector3(2, 3, -0.02f));
    EXPECT_EQ(line->GetLineRenderer()->GetPosition(1), engine::Vector3(10, 0, -0.02f));

    m_guides->TryDisableFTUE(FTUEType::SHOP_STATION);
    // A frame passes before the world is searched, so a line that is removed at the end of a frame
    // counts as gone.
    Step();
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
    EXPECT_EQ(engine::World::Require().FindObjectOfType<FTUEDashLine>(), nullptr);
    EXPECT_TRUE(Saved(FTUEManager::SHOP_STATION_FTUE_SHOWN));
    m_guides->TryEnableFTUE(FTUEType::SHOP_STATION);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
}

TEST_F(FTUETest, AnUpgradeAtItsCapIsNotAnAffordableUpgrade) {
    SetCoins(100);
    EXPECT_TRUE(m_guides->CanUpgradeAnyItem());
    for (int i = 0; i < 3; ++i) UpgradeManager::Instance()->Upgrade(POWER);
    SetCoins(29);  // gun cooldown costs 30, speed 1000, power is capped
    EXPECT_FALSE(m_guides->CanUpgradeAnyItem());
    // Coins equal to the price are enough; 29 fell short by one.
    SetCoins(30);
    EXPECT_TRUE(m_guides->CanUpgradeAnyItem());
}

TEST_F(FTUETest, TheNewBaseGuideIsShownEveryTimeWithoutAFlag) {
    // A second round would fail if ending the guide left something behind that refuses later
    // requests, as completing the shop guide does.
    for (int round = 0; round < 2; ++round) {
        m_guides->TryEnableFTUE(FTUEType::END_LEVEL_GATES);
        ASSERT_TRUE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
        EXPECT_EQ(m_guides->GetDashLine(FTUEType::END_LEVEL_GATES)->GetLineRenderer()->GetPosition(1),
                  engine::Vector3(0, 20, -0.02f));
        m_guides->TryDisableFTUE(FTUEType::END_LEVEL_GATES);
        EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
    }
}

TEST_F(FTUETest, ALineWhoseTargetIsGoneRemovesItselfWhileItsGuideStaysActive) {
    m_guides->TryEnableFTUE(FTUEType::END_LEVEL_GATES);
    // The Ref turns false once the line is destroyed, which a raw pointer could not tell.
    const engine::Ref<FTUEDashLine> line(m_guides->GetDashLine(FTUEType::END_LEVEL_GATES));
    engine::Object::DestroyImmediate(m_stage->Find("NewBase")->GetGameObject());
    Step(2);
    EXPECT_FALSE(line);
    EXPECT_TRUE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
    m_guides->TryDisableFTUE(FTUEType::END_LEVEL_GATES);  // only forgets the entry
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::END_LEVEL_GATES));
}

TEST_F(FTUETest, DrivingIntoTheShopCompletesTheShopGuide) {
    SetCoins(10);
    m_guides->TryEnableFTUE(FTUEType::SHOP_STATION);
    ASSERT_TRUE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
    // The trigger is 4 by 4 around the origin, so it reaches from -2 to 2 on both axes. The car is
    // then set down in its middle.
    WriteAsset("Resources/Prefabs/Shop.prefab.json", R"({"id": 1, "name": "Shop", "layer": "World",
        "components": [{"type": "BoxCollider2D", "fields": {"m_isTrigger": true, "m_size": [4, 4]}},
            {"type": "ShopStation"}]})");
    engine::Instantiate(engine::Resources::Load<ShopStation>("Prefabs/Shop"));
    Step(3, 0.02);  // the car at (0, -5) is outside
    EXPECT_TRUE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
    m_car->GetTransform()->SetPosition({0, 0, 0});
    // The guide is ended by the shop's contact with the car, which is found while stepping, so
    // frames must pass between the move and the check.
    Step(3, 0.02);
    EXPECT_FALSE(m_guides->IsActiveFTUE(FTUEType::SHOP_STATION));
    EXPECT_TRUE(Saved(FTUEManager::SHOP_STATION_FTUE_SHOWN));
}

}  // namespace
