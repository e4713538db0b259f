/*
 * Defines the cosmetics record nested in GameSettings: three optional lists and two numbers with
 * non-zero defaults.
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

// Cosmetics ("cosmeticSettings" of the gameplay settings).
class GameSettings::CosmeticSettings : public BNServer::ServerRecord<GameSettings::CosmeticSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<CosmeticSettings>& m);

    // This list and the two below start without a value, which is not the same as being empty.
    std::optional<std::vector<std::string>> cosmeticUnlockOrder;
    std::optional<std::vector<std::string>> cosmeticPurchasableOrder;
    std::optional<std::vector<int32_t>> cosmeticPurchasablePriceOrder;
    int32_t unlockEveryLevel = 3;
    // The default comes to one second.
    int32_t timeBeforeMissOutShown = 1000;  // milliseconds
};

}  // namespace BNGameSettings
