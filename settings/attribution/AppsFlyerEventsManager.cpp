/*
 * Turns completed levels and advert clicks or views into attribution SDK events. Each send goes
 * through SendAppsFlyerEvent, which drops the event unless ShouldSendEvent finds it switched on in
 * the remote settings. That check is made at every send, so the decision follows the settings
 * current at that moment.
 */
#include "settings/attribution/AppsFlyerEventsManager.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/events/GameCoreEvents.h"
#include "core/facade/GameCoreAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/device/InstallAttributionSdk.h"
#include "settings/analytics/CurrentGameSettings.h"
#include "settings/remote/AppsFlyerAttributionSettings.h"
#include "settings/remote/CustomEventSettings.h"
#include "settings/remote/GameSettings.h"

namespace BNAttribution {

AppsFlyerEventsManager::AppsFlyerEventsManager() {
    // The lambda captures this, so the subscription is held as a member and must not outlive the
    // object.
    m_levelCompleted =
        BNGameCore::GameCoreEvents::LevelCompleted.Subscribe([this] { HandleLevelAchievedEvent(); });
}

void AppsFlyerEventsManager::HandleLevelAchievedEvent() {
    BNCore::GameCoreAccess* gameCore = BNCore::Umbrella::Instance().GameCore();
    const int current = gameCore ? gameCore->ProgressManager().GetCurrentLevel() : 0;
    // When the player has just advanced to level 8, level 7 is reported. No score is passed, so
    // "af_score" stays out of the event.
    SendLevelAchievedEvent(current - 1, std::nullopt);
}

void AppsFlyerEventsManager::SendLevelAchievedEvent(int level, std::optional<float> score) {
    std::map<std::string, std::string> values;
    values["af_level"] = std::to_string(level);
    if (score) {
        // Large enough for any finite float: 39 digits, a sign, a point, 8 decimals and the
        // terminator take 50 characters. A score of 0.5 becomes "0.50000000".
        char text[64];
        std::snprintf(text, sizeof text, "%.8f", static_cast<double>(*score));
        values["af_score"] = text;
    }
    SendAppsFlyerEvent(LEVEL_ACHIEVED_EVENT, std::move(values));
}

void AppsFlyerEventsManager::SendAdClickedEvent(const std::string& adType) {
    SendAppsFlyerEvent(APPSFLYER_AD_CLICK_EVENT, {{APPSFLYER_AD_TYPE_PARAM, adType}, {"af_currency", "USD"}});
}

void AppsFlyerEventsManager::SendAdViewedEvent(const std::string& adType) {
    SendAppsFlyerEvent(APPSFLYER_AD_VIEW_EVENT, {{APPSFLYER_AD_TYPE_PARAM, adType}, {"af_currency", "USD"}});
}

void AppsFlyerEventsManager::SendAppsFlyerEvent(const std::string& name,
                                                std::map<std::string, std::string> values) {
    if (ShouldSendEvent(name)) engine::InstallAttributionSdk::Get().SendEvent(name, std::move(values));
}

bool AppsFlyerEventsManager::ShouldSendEvent(const std::string& name) {
    BNGameSettings::GameSettings* settings = BNAnalytics::CurrentGameSettings();
    const auto* record = settings ? settings->appsFlyerAttributionSettings.get() : nullptr;
    if (!record || !record->customEventSettings) return false;
    for (const std::shared_ptr<BNGameSettings::CustomEventSettings>& entry : *record->customEventSettings) {
        // Null and unnamed entries are passed over, so a gap in the remote list does not end the
        // search.
        if (!entry || entry->eventName.empty()) continue;
        // The first match decides: if a name is listed twice, first disabled and then enabled, the
        // answer is false.
        if (entry->eventName == name) return entry->enabled;
    }
    return false;
}

}  // namespace BNAttribution
