/*
 * Describes four screens that add no fields to their base, and gives the game-over screen its way
 * back to the start.
 */
#include "game/screens/PlainScreens.h"

#include "game/screens/GameScreenManager.h"
#include "platform/engine/TypeInfo.h"

void LevelCompleteScreen::Reflect(engine::TypeInfo<LevelCompleteScreen>& t) {
    t.Inherit<BNUserInterface::Screen>();
}

void StageCompleteScreen::Reflect(engine::TypeInfo<StageCompleteScreen>& t) {
    t.Inherit<BNUserInterface::Screen>();
}

void LevelSelectScreen::Reflect(engine::TypeInfo<LevelSelectScreen>& t) {
    t.Inherit<BNUserInterface::Screen>();
}

void GameOverScreen::Reflect(engine::TypeInfo<GameOverScreen>& t) {
    t.Inherit<BNUserInterface::Screen>().Method("ResetGame", &GameOverScreen::ResetGame);
}

void GameOverScreen::ResetGame() {
    // This replaces whichever screen is on top of the stack, so it counts on the game-over screen
    // being there when the button is pressed.
    GameScreenManager::ReplaceScreen(GameScreenManager::ScreenID::START_SCREEN);
}
