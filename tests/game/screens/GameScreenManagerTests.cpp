/*
 * Checks how screen identifiers map to template paths and how screens are pushed, replaced and
 * popped through them. The path table is tested by itself; the stack is tested with tiny templates
 * under the hud world's canvas.
 */
#include <gtest/gtest.h>

#include "core/ui/ScreenManager.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/PlainScreens.h"
#include "tests/game/hud/HudWorld.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;

TEST(GameScreenManagerTable, EachScreenHasItsTemplatePath) {
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::NONE), "NONE");
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::START_SCREEN), "Prefabs/Screens/StartScreen");
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::GAME_SCREEN), "Prefabs/Screens/GameScreen");
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::LEVEL_COMPLETE),
              "Prefabs/Screens/LevelCompleteScreen");
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::STAGE_COMPLETE),
              "Prefabs/Screens/StageCompleteScreen");
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::GAME_OVER), "Prefabs/Screens/GameOverScreen");
    EXPECT_EQ(GameScreenManager::GetScreenDir(ScreenID::LEVEL_SELECT), "Prefabs/Screens/LevelSelectScreen");
    // Values past either end of the table must give the same "NONE" as the identifier itself, not
    // read outside it.
    EXPECT_EQ(GameScreenManager::GetScreenDir(static_cast<ScreenID>(7)), "NONE");
    EXPECT_EQ(GameScreenManager::GetScreenDir(static_cast<ScreenID>(-1)), "NONE");
}

class GameScreenManagerTest : public HudWorld {
protected:
    // Only three templates are written, so pushing any other screen fails for want of one. The
    // start screen's path holds a LevelCompleteScreen, which is the type the test looks for after
    // the reset.
    GameScreenManagerTest() {
        WriteAsset(
            "Resources/Prefabs/Screens/GameOverScreen.prefab.json",
            R"({"id": 1, "name": "Over", "components": [{"type": "RectTransform"}, {"type": "GameOverScreen"}]})");
        WriteAsset(
            "Resources/Prefabs/Screens/LevelSelectScreen.prefab.json",
            R"({"id": 1, "name": "Select", "components": [{"type": "RectTransform"}, {"type": "LevelSelectScreen"}]})");
        WriteAsset(
            "Resources/Prefabs/Screens/StartScreen.prefab.json",
            R"({"id": 1, "name": "Start", "components": [{"type": "RectTransform"}, {"type": "LevelCompleteScreen"}]})");
    }
};

TEST_F(GameScreenManagerTest, ScreensArePushedAndReplacedByIdentifier) {
    auto* stack = BNUserInterface::ScreenManager::Instance();
    EXPECT_EQ(GameScreenManager::PushScreen(ScreenID::NONE), nullptr);
    EXPECT_EQ(GameScreenManager::PushScreen(ScreenID::STAGE_COMPLETE), nullptr);  // no template
    // Neither failed push may leave an entry behind.
    EXPECT_EQ(stack->GetScreenStackCount(), 0);

    auto* select = GameScreenManager::PushScreen(ScreenID::LEVEL_SELECT);
    ASSERT_NE(dynamic_cast<LevelSelectScreen*>(select), nullptr);
    auto* over = dynamic_cast<GameOverScreen*>(GameScreenManager::PushScreen(ScreenID::GAME_OVER));
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(select->GetGameObject()->IsActiveSelf());  // the previous screen is disabled
    EXPECT_EQ(over->GetTransform()->GetParent(), m_canvas->GetTransform());

    const engine::Ref<GameOverScreen> overAlive(over);
    // The reset replaces the top screen. A push would leave three screens on the stack; the
    // replacement leaves two, the level select and the new one.
    over->ResetGame();  // back to the start screen
    // The replaced screen is looked for only after a step, and by its Ref, since the raw pointer
    // says nothing about whether it still exists.
    Step();
    EXPECT_FALSE(overAlive);
    EXPECT_EQ(stack->GetScreenStackCount(), 2);
    EXPECT_NE(dynamic_cast<LevelCompleteScreen*>(stack->GetCurrentScreen()), nullptr);
    // The result is the screen that the pop uncovers, not the one it removes.
    EXPECT_EQ(GameScreenManager::PopScreen(), select);
}

}  // namespace
