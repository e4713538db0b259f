/*
 * Plain data for progress rewards: one default amount, an optional list of overriding amounts, and
 * the switches and times that go with them.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

// Progress rewards ("progressRewardSettings" of the gameplay settings).
class GameSettings::ProgressRewardSettings
    : public BNServer::ServerRecord<GameSettings::ProgressRewardSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<ProgressRewardSettings>& m);

    int32_t progressTowardsRewardDefault = 0;
    // Unset and empty are different states, so test the optional before indexing into the list.
    std::optional<std::vector<int32_t>> progressTowardsRewardOverride;
    int64_t fillLerpTime = 0;  // milliseconds
    bool isEnabled = false;
    bool useRewardAd = false;
    std::string adLocation;
    int64_t timeBeforeNoThanksShown = 0;
    bool allowAnotherRewardUnlock = false;
    int64_t stillLockedContinueTime = 0;
    // The one switch here that starts true; the other three start false.
    bool equipAfterRV = true;
};

}  // namespace BNGameSettings
