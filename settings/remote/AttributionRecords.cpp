// Key tables of the attribution records.
#include "settings/remote/AppsFlyerAttributionSettings.h"
#include "settings/remote/CustomEventSettings.h"
#include "settings/remote/TenjinAttributionSettings.h"

namespace BNGameSettings {

// Describes one entry of the AppsFlyer record's event list, so each entry supplies its own name
// and switch.
void CustomEventSettings::AddMappings(BNServer::MappingBuilder<CustomEventSettings>& m) {
    m.AddMapping("eventName", &CustomEventSettings::eventName)
        .AddMapping("enabled", &CustomEventSettings::enabled);
}

// The parameter can use the short class name because lookup is already inside the nested class
// once the qualified function name has been read.
void GameSettings::AppsFlyerAttributionSettings::AddMappings(
    BNServer::MappingBuilder<AppsFlyerAttributionSettings>& m) {
    using S = AppsFlyerAttributionSettings;
    // Keys are plain strings that the compiler does not check against the members. The last one is
    // customEventsSettings, with an extra s, while the member is customEventSettings, so the key
    // cannot be taken from the member's name.
    m.AddMapping("systemDisableAfterHours", &S::systemDisableAfterHours)
        .AddMapping("attributionWindow", &S::attributionWindow)
        .AddMapping("conversionMethod", &S::conversionMethod)
        .AddMapping("conversionTable", &S::conversionTable)
        .AddMapping("conversionTableWithStrings", &S::conversionTableWithStrings)
        .AddMapping("averageRVAdRevenue", &S::averageRVAdRevenue)
        .AddMapping("averageIntAdRevenue", &S::averageIntAdRevenue)
        .AddMapping("sendDataToAppsFlyer", &S::sendDataToAppsFlyer)
        .AddMapping("customEventsSettings", &S::customEventSettings);
}

// The five keys here also occur in the AppsFlyer table, but each record type has its own builder,
// so a row changed in one does not alter the other.
void GameSettings::TenjinAttributionSettings::AddMappings(
    BNServer::MappingBuilder<TenjinAttributionSettings>& m) {
    using S = TenjinAttributionSettings;
    m.AddMapping("attributionWindow", &S::attributionWindow)
        .AddMapping("conversionMethod", &S::conversionMethod)
        .AddMapping("conversionTable", &S::conversionTable)
        .AddMapping("averageRVAdRevenue", &S::averageRVAdRevenue)
        .AddMapping("averageIntAdRevenue", &S::averageIntAdRevenue);
}

}  // namespace BNGameSettings
