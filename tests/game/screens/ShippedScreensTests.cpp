/*
 * Loads the shipped screen templates and plays the start and game screens in a main scene. The
 * fixture first copies the templates, animator controllers, icon prefabs and sprites into the
 * test's assets, since a push loads its screen from there. The tests then advance frames, send
 * gameplay events, and look up objects by their path inside the shipped hierarchy, so renaming an
 * object on one of those paths makes a test fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ui/ScreenManager.h"
#include "framework/extensions/AnimatorHelper.h"
#include "game/events/GameplayEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelController.h"
#include "game/hud/CashUIPoolController.h"
#include "game/hud/ProgressBarUI.h"
#include "game/screens/GameScreen.h"
#include "game/screens/GameScreenManager.h"
#include "game/screens/PlainScreens.h"
#include "game/screens/StartScreen.h"
#include "platform/ui/Text.h"
#include "tests/game/hud/HudWorld.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;

// The screens and HUD pieces as the game ships them, over a main scene with a game manager.
class ShippedScreensTest : public HudWorld {
protected:
    ShippedScreensTest() {
        for (const char* name : {"StartScreen", "GameScreen", "LevelCompleteScreen", "StageCompleteScreen",
                                 "GameOverScreen", "LevelSelectScreen"})
            Copy(std::string("Resources/Prefabs/Screens/") + name + ".prefab.json");
        for (const char* path :
             {"Resources/Prefabs/Screens/GameScreen.controller.json",
              "Resources/Prefabs/Screens/LevelTitle.controller.json",
              "Resources/Prefabs/UI/CashIcon.prefab.json",
              "Resources/Prefabs/UI/WeaponCooldownWidget.prefab.json",
              "Resources/Prefabs/Shop/CoinIcon.sprite.png", "Resources/Prefabs/UI/Circle.sprite.png"})
            Copy(path);
    }
    // Reads the file in binary, because the list includes PNG sprites whose bytes must arrive
    // unchanged. A file that cannot be opened fails the test with its path.
    void Copy(const std::string& path) {
        const char* root = std::getenv("RH_ASSETS");
        ASSERT_NE(root, nullptr);
        std::ifstream in(std::string(root) + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::ostringstream text;
        text << in.rdbuf();
        WriteAsset(path, text.str());
    }
    // Walks one name at a time, so "HUD/LevelTitle/Title" takes three lookups, each among the
    // children of the last match. After a name that is not found the pointer stays null to the
    // end, and the failure prints the whole path.
    engine::GameObject* Child(BNUserInterface::Screen* screen, const std::string& path) {
        engine::Transform* at = screen->GetTransform();
        std::stringstream parts(path);
        for (std::string part; std::getline(parts, part, '/');) {
            at = at ? at->Find(part) : nullptr;
        }
        EXPECT_NE(at, nullptr) << path;
        return at ? at->GetGameObject() : nullptr;
    }
};

TEST_F(ShippedScreensTest, EveryScreenTemplateLoadsWithItsScreen) {
    // A cast from null also gives null, so one check covers both a template that does not load and
    // one that carries the wrong screen type.
    EXPECT_NE(dynamic_cast<StartScreen*>(BNUserInterface::ScreenManager::GetScreenModel(
                  GameScreenManager::GetScreenDir(ScreenID::START_SCREEN))),
              nullptr);
    EXPECT_NE(dynamic_cast<GameScreen*>(BNUserInterface::ScreenManager::GetScreenModel(
                  GameScreenManager::GetScreenDir(ScreenID::GAME_SCREEN))),
              nullptr);
    EXPECT_NE(dynamic_cast<LevelCompleteScreen*>(BNUserInterface::ScreenManager::GetScreenModel(
                  GameScreenManager::GetScreenDir(ScreenID::LEVEL_COMPLETE))),
              nullptr);
    EXPECT_NE(dynamic_cast<StageCompleteScreen*>(BNUserInterface::ScreenManager::GetScreenModel(
                  GameScreenManager::GetScreenDir(ScreenID::STAGE_COMPLETE))),
              nullptr);
    EXPECT_NE(dynamic_cast<GameOverScreen*>(BNUserInterface::ScreenManager::GetScreenModel(
                  GameScreenManager::GetScreenDir(ScreenID::GAME_OVER))),
              nullptr);
    EXPECT_NE(dynamic_cast<LevelSelectScreen*>(BNUserInterface::ScreenManager::GetScreenModel(
                  GameScreenManager::GetScreenDir(ScreenID::LEVEL_SELECT))),
              nullptr);
    // A template can load and still report trouble with its contents, so the error log has to be
    // empty too.
    EXPECT_TRUE(Logged(engine::LogLevel::Error).empty());
}

TEST_F(ShippedScreensTest, TheStartScreenFadesOutByItselfAndStartsTheGame) {
    ASSERT_TRUE(LoadMain(false, true));
    auto* start = GameScreenManager::PushScreen(ScreenID::START_SCREEN);
    ASSERT_NE(start, nullptr);
    // Starting the game may replace this screen, so the raw pointer cannot be trusted to stay
    // valid to the end of the test.
    const engine::Ref<BNUserInterface::Screen> startAlive(start);
    engine::GameObject* fake = Child(start, "FakeWidget");
    Step();
    EXPECT_TRUE(fake->IsActiveSelf());  // covers the frame before the fade begins
    EXPECT_TRUE(Progress().m_started.empty());
    // The cover and the fade panel change places within these two frames. The game must not have
    // started before, which the empty list above checks.
    Step(2);
    EXPECT_FALSE(fake->IsActiveSelf());
    EXPECT_TRUE(Child(start, "FadePanel")->IsActiveSelf());
    // 60 frames of 1/60 s give the fade one second to finish. Comparing the whole list catches a
    // second start as well as none.
    Step(60, 1.0 / 60.0);
    EXPECT_EQ(Progress().m_started, std::vector<int>{-1});  // StartGame ran once, after the fade
    // Once the game starts by replacing the screen, the start screen is gone.
    if (startAlive) {
        // Both outcomes are allowed here. The children are looked up only while the screen is
        // alive, because afterwards the pointer leads nowhere.
        EXPECT_FALSE(Child(start, "FadePanel")->IsActiveSelf());
    }
}

TEST_F(ShippedScreensTest, TheGameScreenTitlesTheLevelTogglesTheStickAndFliesCoins) {
    ASSERT_TRUE(LoadMain(false, true));
    auto* screen = GameScreenManager::PushScreen(ScreenID::GAME_SCREEN);
    ASSERT_NE(screen, nullptr);
    Step(2);
    auto* title = Child(screen, "HUD/LevelTitle/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "LEVEL 1");
    EXPECT_EQ(Child(screen, "HUD/ProgressBar/CurrentBadge/Text")->GetComponent<engine::Text>()->GetText(),
              "1");
    EXPECT_FALSE(Child(screen, "Joystick/JoyBack")->IsActiveSelf());
    EXPECT_FALSE(Child(screen, "HUD/PublishButton")->IsActiveSelf());  // no settings document

    // The toggle acts on the whole Joystick object. Turning it on also has to leave the steering
    // hint hidden.
    GameplayEvents::SendToggleVirtualJoystickUIEvent(true);
    EXPECT_TRUE(Child(screen, "Joystick")->IsActiveSelf());
    EXPECT_FALSE(Child(screen, "HUD/SteerHint")->IsActiveSelf());
    GameplayEvents::SendToggleVirtualJoystickUIEvent(false);
    EXPECT_FALSE(Child(screen, "Joystick")->IsActiveSelf());

    // Levels are counted from 0 and shown from 1, so 4 reads as "LEVEL 5". The activation event is
    // what tells the screen to look again.
    Progress().m_level = 4;
    LevelController::SendLevelActivated();
    EXPECT_EQ(title->GetText(), "LEVEL 5");
    auto* titleAnimator = Child(screen, "HUD/LevelTitle")->GetComponent<BNGameplay::AnimatorHelper>();
    // After 30 frames, or 0.5 s, the title is at rest; another 150 frames bring it to 3 s, by
    // which time it has hidden itself.
    Step(30, 1.0 / 60.0);
    EXPECT_EQ(titleAnimator->GetCurrentStateName(), "Idle");
    Step(150, 1.0 / 60.0);
    EXPECT_EQ(titleAnimator->GetCurrentStateName(), "Hidden");

    // The cash event needs this pool to supply an icon, so the test stops here if the game screen
    // did not bring one.
    ASSERT_NE(GameManager::Instance()->GetCashUIPoolController(), nullptr);
    GameplayEvents::SendCashUIEvent({0.0f, 0.0f, 0.0f});
    engine::Transform* icons = Child(screen, "CashIcons")->GetTransform();
    // Counted after the event, while the coin is flying and is not a child of CashIcons. Its
    // return therefore shows as exactly one more child.
    const int idle = icons->GetChildCount();
    Step(60, 1.0 / 60.0);
    EXPECT_EQ(icons->GetChildCount(), idle + 1);  // back in the pool after its flight
    const engine::Vector3 counter = Child(screen, "HUD/CoinCounter/CoinIcon")->GetTransform()->GetPosition();
    // The returned icon can be at any index, so all of them are searched. It keeps the position
    // where its flight ended, which must lie within 0.01 of the counter's icon.
    bool landed = false;
    for (int i = 0; i < icons->GetChildCount(); ++i)
        landed = landed || (icons->GetChild(i)->GetPosition() - counter).Magnitude() < 0.01f;
    EXPECT_TRUE(landed);
}

}  // namespace
