/*
 * Defines the AppsFlyer record nested in GameSettings, which is why GameSettings.h has to be
 * included before the class body. It combines window and revenue numbers, two optional conversion
 * tables and a list of CustomEventSettings entries.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/CustomEventSettings.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

// Install attribution ("appsFlyerAttributionSettings"). No defaults.
class GameSettings::AppsFlyerAttributionSettings
    : public BNServer::ServerRecord<GameSettings::AppsFlyerAttributionSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<AppsFlyerAttributionSettings>& m);

    int32_t systemDisableAfterHours = 0;  // hours
    int32_t attributionWindow = 0;
    std::string conversionMethod;
    // Both tables start without a value and have separate keys; this one holds floats, the next
    // one strings.
    std::optional<std::vector<float>> conversionTable;
    std::optional<std::vector<std::string>> conversionTableWithStrings;
    float averageRVAdRevenue = 0.0f;
    float averageIntAdRevenue = 0.0f;
    bool sendDataToAppsFlyer = false;
    std::optional<std::vector<std::shared_ptr<CustomEventSettings>>>
        customEventSettings;  // "customEventsSettings"
};

}  // namespace BNGameSettings
