/*
 * Binds the JSON keys of the cross-promotion records to C++ members and turns some of their text
 * fields into enums. Each AddMappings adds the base document's keys to the builder first, then its
 * own. Nested records bring their own mappings: an XPromoStruct holds campaigns, while an
 * XPromoCreative holds stages, which in turn hold timers. Mapping leaves texts such as the ad type
 * as they came; the conversion functions interpret them in a separate step.
 */
#include "backend/records/CrossPromotionRecords.h"

namespace BNServer {

void CrossPromotionAd::AddMappings(MappingBuilder<CrossPromotionAd>& m) {
    // AddMappings is static and hides the base version, so the base document's keys join this
    // builder only through this call.
    ServerObjectDocument::AddMappings(m);
    // Key and member names may differ: "actioned_url" fills actionUrl and "timer_ms" fills timer.
    // A member can be renamed here, but changing a key cuts it off from what the backend sends.
    m.AddMapping("location_id", &CrossPromotionAd::locationId)
        .AddMapping("name", &CrossPromotionAd::name)
        .AddMapping("ad_index", &CrossPromotionAd::adIndex)
        .AddMapping("video_url", &CrossPromotionAd::videoUrl)
        .AddMapping("loop_count", &CrossPromotionAd::loopCount)
        .AddMapping("status", &CrossPromotionAd::status)
        .AddMapping("actioned_url", &CrossPromotionAd::actionUrl)
        .AddMapping("backup_image_url", &CrossPromotionAd::backupImageUrl)
        .AddMapping("timer_ms", &CrossPromotionAd::timer);
}

void CrossPromotionLocationInfo::AddMappings(MappingBuilder<CrossPromotionLocationInfo>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("name", &CrossPromotionLocationInfo::name)
        .AddMapping("mute", &CrossPromotionLocationInfo::mute)
        .AddMapping("show_ads", &CrossPromotionLocationInfo::showAds)
        .AddMapping("daily_reset", &CrossPromotionLocationInfo::dailyReset)
        .AddMapping("custom_settings", &CrossPromotionLocationInfo::customSettings);
}

void XPromoCampaign::AddMappings(MappingBuilder<XPromoCampaign>& m) {
    ServerObjectDocument::AddMappings(m);
    // The campaign type is bound as plain text, so an unfamiliar value survives mapping and is
    // judged only when ToCampaignType reads it.
    m.AddMapping("xpromo_creative_id", &XPromoCampaign::creativeID)
        .AddMapping("xpromo_campaign_id", &XPromoCampaign::campaignID)
        .AddMapping("campaign_type", &XPromoCampaign::type)
        .AddMapping("click_url", &XPromoCampaign::clickUrl)
        .AddMapping("tenjin_campaign_name", &XPromoCampaign::tenjinCampaignName)
        .AddMapping("xpromo_campaign_impression_index", &XPromoCampaign::impressionIndex)
        .AddMapping("probability", &XPromoCampaign::probability)
        .AddMapping("min_ltv", &XPromoCampaign::minLtv)
        .AddMapping("max_bid", &XPromoCampaign::bid);
}

// The comparison is exact and case-sensitive: "ml" gives ORDERED, while "ML" or a type this client
// does not know gives DISABLED. A caller therefore gets a usable enum value for every input and
// need not handle an empty result.
XPromoCampaign::CampaignType XPromoCampaign::ToCampaignType(const std::string& text) {
    if (text == "ml") return CampaignType::ORDERED;
    if (text == "testing") return CampaignType::TESTING;
    if (text == "boost") return CampaignType::BOOST;
    return CampaignType::DISABLED;
}

void XPromoStruct::AddMappings(MappingBuilder<XPromoStruct>& m) {
    ServerObjectDocument::AddMappings(m);
    // Both campaign lists hold the same element type, so the key alone decides which list a
    // campaign belongs to.
    m.AddMapping("current_ltv", &XPromoStruct::currentLtv)
        .AddMapping("max_impressions_per_session", &XPromoStruct::maxImpressionsPerSession)
        .AddMapping("impression_cooldown_count", &XPromoStruct::cooldownCount)
        .AddMapping("impression_cooldown_ms", &XPromoStruct::cooldownMs)
        .AddMapping("ordered_campaigns", &XPromoStruct::orderedCampaigns)
        .AddMapping("weighted_campaigns", &XPromoStruct::weightedCampaigns);
}

void XPromoCreative::Timer::AddMappings(MappingBuilder<Timer>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("key", &Timer::key).AddMapping("value", &Timer::value);
}

void XPromoCreative::Stage::AddMappings(MappingBuilder<Stage>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("url", &Stage::url)
        .AddMapping("asset_type", &Stage::assetType)
        .AddMapping("timers", &Stage::timers);
}

void XPromoCreative::AddMappings(MappingBuilder<XPromoCreative>& m) {
    ServerObjectDocument::AddMappings(m);
    m.AddMapping("name", &XPromoCreative::name)
        .AddMapping("ad_type", &XPromoCreative::adType)
        .AddMapping("target_game_id", &XPromoCreative::targetGameID)
        .AddMapping("orientation", &XPromoCreative::orientation)
        .AddMapping("stages", &XPromoCreative::stages);
}

// Matches the backend's short codes, not the enum names: "rv" gives REWARD, but "reward" gives
// nullopt. Test the result before dereferencing it, unlike that of ToCampaignType.
std::optional<XPromoCreative::AdType> XPromoCreative::ToAdType(const std::string& text) {
    if (text == "int") return AdType::INTERSTITIAL;
    if (text == "rv") return AdType::REWARD;
    if (text == "ban") return AdType::BANNER;
    if (text == "bigban") return AdType::BIG_BANNER;
    return std::nullopt;
}

std::optional<XPromoCreative::Orientation> XPromoCreative::ToOrientation(const std::string& text) {
    if (text == "portrait") return Orientation::PORTRAIT;
    if (text == "landscape") return Orientation::LANDSCAPE;
    return std::nullopt;
}

// One spelling is accepted per format: "jpg" gives JPG, while "jpeg" and ".jpg" both give nullopt.
std::optional<XPromoCreative::AssetType> XPromoCreative::ToAssetType(const std::string& text) {
    if (text == "html5") return AssetType::HTML5;
    if (text == "gif") return AssetType::GIF;
    if (text == "jpg") return AssetType::JPG;
    if (text == "mp4") return AssetType::MP4;
    if (text == "png") return AssetType::PNG;
    return std::nullopt;
}

}  // namespace BNServer
