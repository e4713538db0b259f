/*
 * Reads the player's level and stage through the facade. The facade is asked on each call and
 * nothing is cached, so a value read after a stage report already reflects it.
 */
#include "game/flow/CurrentProgress.h"

#include "core/facade/Umbrella.h"

namespace CurrentProgress {

int Level() {
    const BNCore::GameCoreAccess* gameCore = BNCore::Umbrella::Instance().GameCore();
    return gameCore ? gameCore->ProgressManager().GetCurrentLevel() : 0;
}

int Stage() {
    const BNCore::GameCoreAccess* gameCore = BNCore::Umbrella::Instance().GameCore();
    return gameCore ? gameCore->ProgressManager().GetCurrentStage() : 0;
}

// Points at an object the game core owns: callers test it for null and do not delete it.
BNCore::ProgressManagerAccess* Manager() {
    BNCore::GameCoreAccess* gameCore = BNCore::Umbrella::Instance().GameCore();
    return gameCore ? &gameCore->ProgressManager() : nullptr;
}

}  // namespace CurrentProgress
