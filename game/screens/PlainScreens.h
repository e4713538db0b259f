#pragma once
#include "core/ui/Screen.h"

// Screens the game has templates for but never shows; they hold no state of their own.

class LevelCompleteScreen : public BNUserInterface::Screen {
public:
    static void Reflect(engine::TypeInfo<LevelCompleteScreen>& t);
};

class StageCompleteScreen : public BNUserInterface::Screen {
public:
    static void Reflect(engine::TypeInfo<StageCompleteScreen>& t);
};

class LevelSelectScreen : public BNUserInterface::Screen {
public:
    static void Reflect(engine::TypeInfo<LevelSelectScreen>& t);
};

// Shown by the game-over flow, which play never reaches.
class GameOverScreen : public BNUserInterface::Screen {
public:
    static void Reflect(engine::TypeInfo<GameOverScreen>& t);
    // Bound to the template's button: back to the start screen.
    void ResetGame();
};
