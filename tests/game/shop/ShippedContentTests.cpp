/*
 * Runs the shop popup and the guide line from the real asset tree instead of from JSON written in
 * the test. The fixture copies the listed assets into the test's own asset folder; prices,
 * sections, cameras and coins still come from ShopWorld. One test takes the popup through
 * appearing, a sale and closing, and the other checks the line's material and end points.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game/shop/ShopItemWidget.h"
#include "game/shop/ShopSectionWidget.h"
#include "game/shop/ShopStation.h"
#include "game/shop/ShopStationPopUp.h"
#include "game/shop/ShopTabButton.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "tests/game/shop/ShopWorld.h"

namespace {

// The shop popup, the guide line and what they use, as the game ships them.
class ShippedContentTest : public ShopWorld {
protected:
    // The base constructor has already run, so the fixture's upgrades and sections are in place
    // when these files are added beside them.
    ShippedContentTest() {
        for (const char* path :
             {"Resources/Prefabs/Popups/ShopStationPopUp.prefab.json",
              "Resources/Prefabs/Shop/ShopPopUp.controller.json",
              "Resources/Prefabs/Shop/ShopTab.controller.json",
              "Resources/Prefabs/Shop/ShopBadge.controller.json",
              "Resources/Prefabs/Shop/ShopItem.controller.json", "Resources/Prefabs/Shop/CoinIcon.sprite.png",
              "Resources/Prefabs/Shop/ShopStation.prefab.json",
              "Resources/Prefabs/FTUE/FTUEManager.prefab.json",
              "Resources/Prefabs/FTUE/FTUEDashLine.prefab.json",
              "Resources/Prefabs/FTUE/DashLine.material.json", "Resources/Render/Shaders/DashedLine.shader"})
            Copy(path);
    }

    // Reads RH_ASSETS as the root and keeps the relative path, so loads by name work unchanged.
    // Binary mode matters because a PNG is among the files. A failed ASSERT returns from Copy
    // alone, so the constructor still goes on to the next path.
    void Copy(const std::string& path) {
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_NE(root, nullptr);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }
};

TEST_F(ShippedContentTest, TheShopPopupAppearsSellsAndDisappears) {
    SetCoins(100);
    auto* popup = BNCore::PopUpBase::ShowPopup<ShopStationPopUp>(ShopStationPopUp::PATH);
    ASSERT_NE(popup, nullptr);
    // Turns false once the popup is destroyed, which the raw pointer cannot tell after the close.
    const engine::Ref<ShopStationPopUp> alive(popup);
    Step();
    EXPECT_FALSE(popup->IsOnIdle());
    ASSERT_EQ(popup->GetTabs().size(), 2u);
    ShopItemWidget* combo = popup->GetSectionWidget()->GetItems().at(0).Get();
    EXPECT_FALSE(combo->GetPurchaseButton()->GetInteractable());  // not before "Appear" has ended
    // 20 frames of 0.05 s give the appear animation 1 s to end.
    Step(20, 0.05);
    ASSERT_TRUE(popup->IsOnIdle());
    EXPECT_TRUE(combo->GetPurchaseButton()->GetInteractable());
    // Tab 1 is not selected, and 100 coins cover the 30 that its item costs.
    EXPECT_TRUE(popup->GetTabs()[1]->IsNotificationShown());

    combo->GetPurchaseButton()->Press();
    EXPECT_EQ(Level(POWER), 1);
    // Only the lead price is charged: 100 - 10 = 90. Speed's own price of 1000 plays no part.
    EXPECT_EQ(Coins(), 90);
    Step(5, 0.05);
    popup->OnClickClose();
    // The button is locked at once, while the popup still lives through its closing animation; 0.5
    // s later it must be gone.
    EXPECT_FALSE(combo->GetPurchaseButton()->GetInteractable());
    Step(10, 0.05);
    EXPECT_FALSE(alive);
    // Makes a logged error or warning a failure, even when the checks above have passed.
    for (const std::string& line : Logged(engine::LogLevel::Error)) ADD_FAILURE() << line;
    for (const std::string& line : Logged(engine::LogLevel::Warning)) ADD_FAILURE() << line;
}

TEST_F(ShippedContentTest, TheGuideLineIsADashedTwoPointLineOnTheGround) {
    FTUEManager* guides =
        engine::Instantiate(engine::Resources::Load<FTUEManager>("Prefabs/FTUE/FTUEManager"));
    MakeGuides();  // the stage targets; the manager made first stays the one
    ASSERT_EQ(FTUEManager::Instance(), guides);
    MakeCar({1, 2, 0});
    guides->TryEnableFTUE(GameEnums::FTUEType::END_LEVEL_GATES);
    Step();
    const engine::LineRenderer* line =
        guides->GetDashLine(GameEnums::FTUEType::END_LEVEL_GATES)->GetLineRenderer();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSharedMaterial()->GetName(), "DashLine");
    EXPECT_EQ(line->GetPositionCount(), 2);
    // Point 0 is the car at (1, 2) and point 1 the "NewBase" target at (0, 20), both at z -0.02.
    EXPECT_EQ(line->GetPosition(0), engine::Vector3(1, 2, -0.02f));
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0, 20, -0.02f));
    EXPECT_TRUE(engine::Resources::Load<ShopStation>("Prefabs/Shop/ShopStation") != nullptr);
}

}  // namespace
