#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/EnumNames.h"

namespace BNUserInterface {
class Screen;
}

// The game's screens by identifier, each made from its template on the screen stack.
class GameScreenManager {
public:
    enum class ScreenID : int32_t {
        NONE = 0,
        START_SCREEN = 1,
        GAME_SCREEN = 2,
        LEVEL_COMPLETE = 3,
        STAGE_COMPLETE = 4,
        GAME_OVER = 5,
        LEVEL_SELECT = 6,
    };

    // Pushes the screen's template with the previous screen disabled; none for NONE, an unknown
    // identifier, a missing template or no screen manager.
    static BNUserInterface::Screen* PushScreen(ScreenID screenID, bool pushBehind = false);
    // Replaces the top screen (destroyed at the end of the frame); none as for PushScreen.
    static BNUserInterface::Screen* ReplaceScreen(ScreenID screenID, bool pushBehind = false);
    static BNUserInterface::Screen* PopScreen();
    // The template path; "NONE" for NONE and for any value outside the table.
    static std::string GetScreenDir(ScreenID screenID);
};

// Authored files name screens ("GAME_SCREEN").
std::span<const engine::EnumName<GameScreenManager::ScreenID>> EnumNames(GameScreenManager::ScreenID);
