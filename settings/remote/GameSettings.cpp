/*
 * Sets up the remote settings document: which records exist from the start, which JSON key fills
 * which field, and when a received document may take a cached one's place. The key table is built
 * in one pass, first the base document's keys, then the shared ones, then those of
 * ProjectAddMappings. IsNewer can run before that table has filled the fields, so it can also read
 * the raw response.
 */
#include "settings/remote/GameSettings.h"

#include "settings/remote/GameSettingsRecords.h"

namespace BNGameSettings {

// Readers may use these two records without a check even if nothing was parsed; the other record
// pointers start null and need one, as GetInterstitialGlobalCoolDown does.
GameSettings::GameSettings()
    : gdpr(std::make_shared<GDPR>()), ratingsSettings(std::make_shared<RatingsSettings>()) {}

void GameSettings::AddMappings(BNServer::MappingBuilder<GameSettings>& m) {
    ServerObjectDocument::AddMappings(m);
    // The strings are matched against the document, so a member can be renamed freely, while a
    // changed string stops filling its field from existing documents.
    m.AddMapping("adPlacementProviderWaterfall", &GameSettings::adPlacementProviderWaterfall)
        .AddMapping("adSettings", &GameSettings::adSettings)
        .AddMapping("abGroup", &GameSettings::abGroup)
        .AddMapping("analyticsSampling", &GameSettings::analitycsSamplingSettings)
        .AddMapping("crossPromotionGlobalSettings", &GameSettings::crossPromotionSettings)
        .AddMapping("firehoseSettings", &GameSettings::firehoseSettings)
        .AddMapping("forceConnectionSettings", &GameSettings::forceConnectionSettings)
        .AddMapping("gdpr", &GameSettings::gdpr)
        .AddMapping("gameID", &GameSettings::gameID)
        .AddMapping("idfaSettings", &GameSettings::idfaSettings)
        .AddMapping("mirelSettings", &GameSettings::mirelSettings)
        .AddMapping("links", &GameSettings::links)
        .AddMapping("mutationHistorySettings", &GameSettings::mutationHistorySettings)
        .AddMapping("pushNotificationInfos", &GameSettings::pushNotificationInfos)
        .AddMapping("pushNotificationSettings", &GameSettings::pushNotificationSettings)
        .AddMapping("ratingsSettings", &GameSettings::ratingsSettings)
        .AddMapping("webImageSettings", &GameSettings::webImageSettings)
        .AddMapping("tenjinAttributionSettings", &GameSettings::tenjinAttributionSettings)
        .AddMapping("appsFlyerAttributionSettings", &GameSettings::appsFlyerAttributionSettings)
        .AddMapping("xPromoSettings", &GameSettings::xPromoSettings)
        .AddMapping("loadGameSettings", &GameSettings::loadGameSettings);
    ProjectAddMappings(m);
}

void GameSettings::ProjectAddMappings(BNServer::MappingBuilder<GameSettings>& m) {
    m.AddMapping("gameplaySettings", &GameSettings::gameplaySettings)
        .AddMapping("offlineEarningsVideoRewardButton", &GameSettings::offlineEarningsVideoRewardButton);
}

bool GameSettings::IsNewer(const BNServer::ServerObjectBase* other) const {
    // A document of another game (or of none) never replaces a cached one. The cache asks before
    // the document is read in full (only its document keys are), so look at the kept table then.
    std::string id = gameID;
    if (!IsPopulated() && GetResponseData()) {
        const BNServer::JsonValue* value = GetResponseData()->Find("gameID");
        // An absent key or a value that yields no string leaves id empty, and the comparison below
        // then refuses the document.
        const std::string* text = value != nullptr ? value->TryGet<std::string>() : nullptr;
        id = text != nullptr ? *text : std::string();
    }
    // The comparison is exact and case-sensitive, and it runs before the base rule, so a later
    // date cannot bring in another game's document.
    if (id != GAME_ID) return false;
    return ServerObjectDocument::IsNewer(other);
}

int64_t GameSettings::GetInterstitialGlobalCoolDown() const {
    // A result of 0 does not tell a missing record from a cooldown set to 0.
    return adSettings ? adSettings->interstitialGlobalCoolDown : 0;
}

std::shared_ptr<ForceConnectionSettings> GameSettingsExtensions::GetForceConnectionSettings(
    const GameSettings* settings) {
    return settings ? settings->forceConnectionSettings : nullptr;
}

}  // namespace BNGameSettings
