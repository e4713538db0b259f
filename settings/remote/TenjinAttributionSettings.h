/*
 * Plain data for one attribution provider: a window, a method name, an optional table of floats
 * and two revenue averages that start at zero.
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

// A second attribution provider's settings ("tenjinAttributionSettings"); read by nothing.
class GameSettings::TenjinAttributionSettings
    : public BNServer::ServerRecord<GameSettings::TenjinAttributionSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<TenjinAttributionSettings>& m);

    int32_t attributionWindow = 0;
    std::string conversionMethod;
    // May be unset as well as empty, so a reader must test the optional before it looks anything
    // up.
    std::optional<std::vector<float>> conversionTable;
    float averageRVAdRevenue = 0.0f;
    float averageIntAdRevenue = 0.0f;
};

}  // namespace BNGameSettings
