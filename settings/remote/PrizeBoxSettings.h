/*
 * Plain data with no logic: a default-built record is disabled, and its two order lists are unset,
 * which is a different state from empty.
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

// Prize boxes ("prizeBoxSettings" of the gameplay settings).
class GameSettings::PrizeBoxSettings : public BNServer::ServerRecord<GameSettings::PrizeBoxSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<PrizeBoxSettings>& m);

    // Starts at 0, so code that divides by it or takes a remainder has to rule out zero first.
    int32_t giveKeyEveryX = 0;
    std::optional<std::vector<int32_t>> prizeOrder;
    std::optional<std::vector<int32_t>> cosmeticUnlockOrder;
    std::string adLocation;
    int64_t timeBeforeNoThanksAppears = 0;  // milliseconds
    int32_t forceCosmeticAfterX = 0;
    int32_t repeatLastXPrizeOrder = 0;
    bool enabled = false;
    int32_t repeatLastCosmeticUnlockOrder = 0;
    // The one number here that does not start at 0.
    float prizeOrderScalar = 1.0f;
};

}  // namespace BNGameSettings
