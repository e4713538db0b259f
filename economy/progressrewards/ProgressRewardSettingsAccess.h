#pragma once
#include "settings/remote/GameSettings.h"

// The remote progress-reward settings of the current document; none when any level is missing.
struct ProgressRewardSettingsAccess {
    static const BNGameSettings::GameSettings::ProgressRewardSettings* Get();
};
