/*
 * Declares the cross-promotion records and the enums their text fields can be converted to. Each
 * record derives from ServerRecord with itself as the first argument and supplies a static
 * AddMappings that names its JSON keys. Campaigns, stages and timers live inside other records
 * through vectors of shared pointers, and those vectors are optional.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/json/JsonValue.h"
#include "backend/mapping/ServerObjectDocument.h"

namespace BNServer {

// Cross-promotion records: registered and cached like any record; this game shows no
// cross-promotion, so nothing reads them.

class CrossPromotionAd : public ServerRecord<CrossPromotionAd, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<CrossPromotionAd>& m);
    std::string locationId;
    std::string name;
    int32_t adIndex = 0;
    std::string videoUrl;
    int32_t loopCount = 0;
    std::string status;
    std::string actionUrl;
    std::string backupImageUrl;
    // In milliseconds, going by its key "timer_ms".
    int64_t timer = 0;
};

class CrossPromotionLocationInfo : public ServerRecord<CrossPromotionLocationInfo, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<CrossPromotionLocationInfo>& m);
    std::string name;
    bool mute = false;
    bool showAds = false;
    bool dailyReset = false;
    // Kept as a raw JSON table, so its keys have no typed members and a reader must check for them
    // itself.
    JsonTable customSettings;
};

// A campaign inside an XPromoStruct (a document, not registered under a type name).
class XPromoCampaign : public ServerRecord<XPromoCampaign, ServerObjectDocument> {
public:
    // Backend texts, not these numbers, select a value, so a new type also needs a line in
    // ToCampaignType; until then its text reads as DISABLED.
    enum class CampaignType { ORDERED = 0, TESTING = 1, BOOST = 2, DISABLED = 3 };
    static void AddMappings(MappingBuilder<XPromoCampaign>& m);
    static CampaignType ToCampaignType(const std::string& text);

    // The creative is referred to by id text, not by pointer, so holding a campaign does not keep
    // an XPromoCreative alive.
    std::string creativeID;
    std::string campaignID;
    // The backend's own text, such as "boost"; pass it to ToCampaignType for the enum.
    std::string type;
    std::string clickUrl;
    std::string tenjinCampaignName;
    int32_t impressionIndex = 0;
    float probability = 0.0f;
    float minLtv = 0.0f;
    float bid = 0.0f;
};

class XPromoStruct : public ServerRecord<XPromoStruct, ServerObjectDocument> {
public:
    static void AddMappings(MappingBuilder<XPromoStruct>& m);
    float currentLtv = 0.0f;
    int32_t maxImpressionsPerSession = 0;
    int32_t cooldownCount = 0;
    // In milliseconds; 32 bits hold at most 2,147,483,647 ms, a little under 25 days.
    int32_t cooldownMs = 0;
    // Starts as nullopt, which is distinct from a present but empty list, so check for a value
    // before iterating.
    std::optional<std::vector<std::shared_ptr<XPromoCampaign>>> orderedCampaigns;
    std::optional<std::vector<std::shared_ptr<XPromoCampaign>>> weightedCampaigns;
};

class XPromoCreative : public ServerRecord<XPromoCreative, ServerObjectDocument> {
public:
    enum class AdType { INTERSTITIAL = 0, REWARD = 1, BANNER = 2, BIG_BANNER = 3 };
    enum class Orientation { PORTRAIT = 0, LANDSCAPE = 1 };
    enum class AssetType { HTML5 = 0, GIF = 1, JPG = 2, MP4 = 3, PNG = 4 };
    enum class TimerType { CLOSE = 0, SKIP = 1, DURATION = 2 };

    class Timer : public ServerRecord<Timer, ServerObjectDocument> {
    public:
        static void AddMappings(MappingBuilder<Timer>& m);
        std::string key;
        int32_t value = 0;
    };

    class Stage : public ServerRecord<Stage, ServerObjectDocument> {
    public:
        static void AddMappings(MappingBuilder<Stage>& m);
        std::string url;
        // Holds text such as "mp4"; ToAssetType turns it into an AssetType, or nullopt if it is
        // unknown.
        std::string assetType;
        std::optional<std::vector<std::shared_ptr<Timer>>> timers;
    };

    static void AddMappings(MappingBuilder<XPromoCreative>& m);
    // Unknown texts give nullopt (the original has no "other" value for these).
    static std::optional<AdType> ToAdType(const std::string& text);
    static std::optional<Orientation> ToOrientation(const std::string& text);
    static std::optional<AssetType> ToAssetType(const std::string& text);

    std::string name;
    // This and orientation stay as received; ToAdType and ToOrientation read them.
    std::string adType;
    std::string targetGameID;
    std::string orientation;
    std::optional<std::vector<std::shared_ptr<Stage>>> stages;
};

}  // namespace BNServer
