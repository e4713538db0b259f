/*
 * Maps screen identifiers to template paths and forwards stack operations to the screen manager.
 * Push and replace first pass through StackFor, which turns away identifiers without a template
 * and reports a missing manager, and only then look up the path for the call. Pop needs no
 * identifier and goes straight to the manager. The class keeps no state: the stack itself belongs
 * to the manager.
 */
#include "game/screens/GameScreenManager.h"

#include <array>

#include "core/ui/ScreenManager.h"
#include "platform/engine/Log.h"

namespace {

using ScreenID = GameScreenManager::ScreenID;

struct ScreenDirEntry {
    ScreenID id;
    const char* name;
    const char* path;
};

// One row per identifier, so a new screen needs a row here and one in SCREEN_NAMES. The path
// "NONE" doubles as the mark for no template, which is why no real template may use it.
constexpr std::array<ScreenDirEntry, 7> SCREEN_DIR = {{
    {ScreenID::NONE, "NONE", "NONE"},
    {ScreenID::START_SCREEN, "START_SCREEN", "Prefabs/Screens/StartScreen"},
    {ScreenID::GAME_SCREEN, "GAME_SCREEN", "Prefabs/Screens/GameScreen"},
    {ScreenID::LEVEL_COMPLETE, "LEVEL_COMPLETE", "Prefabs/Screens/LevelCompleteScreen"},
    {ScreenID::STAGE_COMPLETE, "STAGE_COMPLETE", "Prefabs/Screens/StageCompleteScreen"},
    {ScreenID::GAME_OVER, "GAME_OVER", "Prefabs/Screens/GameOverScreen"},
    {ScreenID::LEVEL_SELECT, "LEVEL_SELECT", "Prefabs/Screens/LevelSelectScreen"},
}};

constexpr std::array<engine::EnumName<ScreenID>, 7> SCREEN_NAMES = {{
    {ScreenID::NONE, "NONE"},
    {ScreenID::START_SCREEN, "START_SCREEN"},
    {ScreenID::GAME_SCREEN, "GAME_SCREEN"},
    {ScreenID::LEVEL_COMPLETE, "LEVEL_COMPLETE"},
    {ScreenID::STAGE_COMPLETE, "STAGE_COMPLETE"},
    {ScreenID::GAME_OVER, "GAME_OVER"},
    {ScreenID::LEVEL_SELECT, "LEVEL_SELECT"},
}};

// The stack to use, or none (with a message) for NONE, an unknown identifier or no manager.
BNUserInterface::ScreenManager* StackFor(ScreenID screenID, const char* operation) {
    // Comparing the path covers two cases at once: the NONE row, and a number cast to ScreenID
    // that has no row, such as 42.
    if (GameScreenManager::GetScreenDir(screenID) == "NONE") {
        engine::Log::Warning(std::string("GameScreenManager::") + operation + ": no screen for identifier " +
                             std::to_string(static_cast<int>(screenID)));
        return nullptr;
    }
    BNUserInterface::ScreenManager* manager = BNUserInterface::ScreenManager::Instance();
    if (!manager)
        engine::Log::Warning(std::string("GameScreenManager::") + operation + ": no screen manager");
    return manager;
}

}  // namespace

// The parameter only selects the overload by its type; its value is not used. The span stays valid
// because the table has static storage.
std::span<const engine::EnumName<GameScreenManager::ScreenID>> EnumNames(GameScreenManager::ScreenID) {
    return SCREEN_NAMES;
}

std::string GameScreenManager::GetScreenDir(ScreenID screenID) {
    for (const ScreenDirEntry& entry : SCREEN_DIR) {
        if (entry.id == screenID) return entry.path;
    }
    return "NONE";
}

BNUserInterface::Screen* GameScreenManager::PushScreen(ScreenID screenID, bool pushBehind) {
    BNUserInterface::ScreenManager* manager = StackFor(screenID, "PushScreen");
    // A null answer means either that StackFor refused or that the manager itself gave no screen;
    // only the first is logged here.
    return manager ? manager->PushScreen(GetScreenDir(screenID), pushBehind) : nullptr;
}

BNUserInterface::Screen* GameScreenManager::ReplaceScreen(ScreenID screenID, bool pushBehind) {
    BNUserInterface::ScreenManager* manager = StackFor(screenID, "ReplaceScreen");
    return manager ? manager->ReplaceScreen(GetScreenDir(screenID), pushBehind) : nullptr;
}

BNUserInterface::Screen* GameScreenManager::PopScreen() {
    BNUserInterface::ScreenManager* manager = BNUserInterface::ScreenManager::Instance();
    // Popping without a manager returns null silently, unlike the two calls above, which log it.
    return manager ? manager->PopScreen() : nullptr;
}
