/*
 * Walks from the game settings through the gameplay settings to the progress-reward block and
 * stops with null at the first missing link. The returned pointer is borrowed, not owned.
 */
#include "economy/progressrewards/ProgressRewardSettingsAccess.h"

#include "core/brenlo/Brenlo.h"
#include "settings/remote/GameplaySettings.h"
#include "settings/remote/ProgressRewardSettings.h"

const BNGameSettings::GameSettings::ProgressRewardSettings* ProgressRewardSettingsAccess::Get() {
    BNGameSettings::GameSettings* settings = Brenlo::GetGameSettings();
    if (!settings || !settings->gameplaySettings) return nullptr;
    return settings->gameplaySettings->progressRewardSettings.get();
}
