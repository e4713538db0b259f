#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerObjectDocument.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

class AdPlacementProviderWaterfall;
class AdSettings;
class AnalyticsSamplingSettings;
class BNIDFASettings;
class CrossPromotionSettings;
class FirehoseSettings;
class ForceConnectionSettings;
class GDPR;
class Links;
class LoadGameSettings;
class MirelSettings;
class MutationHistorySettings;
class PushNotificationInfo;
class PushNotificationSettings;
class RatingsSettings;
class WebImageSettings;
class XPromoSettings;

// The remote settings document the backend serves as type "game", id "settings". It is only ever
// read, never sent: no key is uploadable. A fresh document holds "abGroup" "default" and the "gdpr"
// and "ratingsSettings" records with their built-in defaults; every other record is absent until a
// document names it, and a key missing inside a record keeps that field's default.
//
// The record classes live in their own headers (settings/remote/*.h; GameSettingsRecords.h has
// them all); include the ones you read.
class GameSettings : public BNServer::ServerRecord<GameSettings, BNServer::ServerObjectDocument> {
public:
    static constexpr const char* OBJECT_TYPE = "game";
    static constexpr const char* OBJECT_ID = "settings";
    // Only documents of this game may replace a cached one.
    static constexpr const char* GAME_ID = "rotharvester";

    class AppsFlyerAttributionSettings;
    class GameplaySettings;
    class PrizeBoxSettings;
    class CosmeticSettings;
    class ProgressRewardSettings;
    class ObjectCustomisationSettings;
    class ObjectCustomisationServerCategoryData;
    class ObjectCustomisationItemServerData;
    class TournamentSettings;
    class Tournament;
    class TenjinAttributionSettings;
    class VideoRewardButtonSettings;
    // Has a key table, but no key of the document leads to it.
    class UpgradeSettings;

    GameSettings();

    static void AddMappings(BNServer::MappingBuilder<GameSettings>& m);
    // The game's own keys, added after the service layer's.
    static void ProjectAddMappings(BNServer::MappingBuilder<GameSettings>& m);

    // False unless this document's gameID is exactly GAME_ID; otherwise the document rule (newer
    // "updated_on", and never over a document that refuses to be overwritten).
    bool IsNewer(const BNServer::ServerObjectBase* other) const override;

    // Plain accessors nothing calls.
    std::shared_ptr<AdSettings> GetAdSettings() const { return adSettings; }
    // 0 without the "adSettings" record.
    int64_t GetInterstitialGlobalCoolDown() const;

    // --- fields, in mapping order ---
    std::shared_ptr<AdPlacementProviderWaterfall> adPlacementProviderWaterfall;
    std::shared_ptr<AdSettings> adSettings;
    std::string abGroup = "default";
    std::shared_ptr<AnalyticsSamplingSettings> analitycsSamplingSettings;  // "analyticsSampling"
    std::shared_ptr<CrossPromotionSettings> crossPromotionSettings;        // "crossPromotionGlobalSettings"
    std::shared_ptr<FirehoseSettings> firehoseSettings;
    std::shared_ptr<ForceConnectionSettings> forceConnectionSettings;
    std::shared_ptr<GDPR> gdpr;  // always present
    std::string gameID;          // empty when the document has none
    std::shared_ptr<BNIDFASettings> idfaSettings;
    std::shared_ptr<MirelSettings> mirelSettings;
    std::shared_ptr<Links> links;
    std::shared_ptr<MutationHistorySettings> mutationHistorySettings;
    std::optional<std::vector<std::shared_ptr<PushNotificationInfo>>> pushNotificationInfos;
    std::shared_ptr<PushNotificationSettings> pushNotificationSettings;
    std::shared_ptr<RatingsSettings> ratingsSettings;  // always present
    std::shared_ptr<WebImageSettings> webImageSettings;
    std::shared_ptr<TenjinAttributionSettings> tenjinAttributionSettings;
    std::shared_ptr<AppsFlyerAttributionSettings> appsFlyerAttributionSettings;
    std::shared_ptr<XPromoSettings> xPromoSettings;
    std::shared_ptr<LoadGameSettings> loadGameSettings;
    // Added by ProjectAddMappings.
    std::shared_ptr<GameplaySettings> gameplaySettings;
    std::shared_ptr<VideoRewardButtonSettings> offlineEarningsVideoRewardButton;
};

// The document's "forceConnectionSettings" record (none for none).
struct GameSettingsExtensions {
    static std::shared_ptr<ForceConnectionSettings> GetForceConnectionSettings(const GameSettings* settings);
};

}  // namespace BNGameSettings
