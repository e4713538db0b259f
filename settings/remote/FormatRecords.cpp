// Key tables of the records that are part of the document's format but read by nothing here.
#include "settings/remote/AdSettings.h"
#include "settings/remote/AnalyticsSamplingSettings.h"
#include "settings/remote/CrossPromotionSettings.h"
#include "settings/remote/ServiceFormatSettings.h"
#include "settings/remote/VideoRewardButtonSettings.h"

namespace BNGameSettings {

// Each row ties a document key to a member, and the member's type decides what kind of value the
// row takes. An entry such as {"location": "end", "canShow": true, "cooldown": 30, "probability":
// 0.5} supplies all four members.
void InterstitialLocation::AddMappings(BNServer::MappingBuilder<InterstitialLocation>& m) {
    m.AddMapping("location", &InterstitialLocation::location)
        .AddMapping("canShow", &InterstitialLocation::canShow)
        .AddMapping("cooldown", &InterstitialLocation::cooldown)
        .AddMapping("probability", &InterstitialLocation::probability);
}

// These rows apply to the object under rewardAdBlockerSettings in the AdSettings table, not to
// keys of AdSettings itself.
void RewardAdBlockerSettings::AddMappings(BNServer::MappingBuilder<RewardAdBlockerSettings>& m) {
    m.AddMapping("enabled", &RewardAdBlockerSettings::enabled)
        .AddMapping("duration", &RewardAdBlockerSettings::duration)
        .AddMapping("overtimeToKill", &RewardAdBlockerSettings::overtimeToKill)
        .AddMapping("retryInterval", &RewardAdBlockerSettings::retryInterval);
}

void AdSettings::AddMappings(BNServer::MappingBuilder<AdSettings>& m) {
    using S = AdSettings;
    // Two keys lead to nested records: interstitialLocationSettings to a list of
    // InterstitialLocation and rewardAdBlockerSettings to a single object, both described by their
    // own tables above. Spelling is part of the format: interstitialGlobalCoolDown has a capital D
    // in its last word, while rewardAdInterstitialCooldown does not.
    m.AddMapping("bannerCountUpTime", &S::bannerCountUpTime)
        .AddMapping("enableDoubleIntSystem", &S::enableDoubleIntSystem)
        .AddMapping("firstTimeInterstitialStartDelay", &S::firstTimeInterstitialStartDelay)
        .AddMapping("interstitialGlobalCoolDown", &S::interstitialGlobalCoolDown)
        .AddMapping("interstitialLocationSettings", &S::interstitialLocationSettings)
        .AddMapping("interstitialStartDelay", &S::interstitialStartDelay)
        .AddMapping("rectangularBannersEnabled", &S::rectangularBannersEnabled)
        .AddMapping("regularBannersEnabled", &S::regularBannersEnabled)
        .AddMapping("rewardAdBlockerSettings", &S::rewardAdBlockerSettings)
        .AddMapping("rewardAdInterstitialCooldown", &S::rewardAdInterstitialCooldown)
        .AddMapping("useMainWaterfallOnly", &S::useMainWaterfallOnly);
}

// Each of the four keys takes a list of strings, and the members are optional, so a list that was
// never set can be told from an empty one.
void AdPlacementProviderWaterfall::AddMappings(BNServer::MappingBuilder<AdPlacementProviderWaterfall>& m) {
    m.AddMapping("interstitial", &AdPlacementProviderWaterfall::interstitial)
        .AddMapping("playable", &AdPlacementProviderWaterfall::playable)
        .AddMapping("reward", &AdPlacementProviderWaterfall::reward)
        .AddMapping("banner", &AdPlacementProviderWaterfall::banner);
}

// mirelMandatoryEvents is a plain list of names, while samplingLists holds objects that the List
// table below describes.
void AnalyticsSamplingSettings::AddMappings(BNServer::MappingBuilder<AnalyticsSamplingSettings>& m) {
    m.AddMapping("mirelMandatoryEvents", &AnalyticsSamplingSettings::mirelMandatoryEvents)
        .AddMapping("samplingLists", &AnalyticsSamplingSettings::samplingLists);
}

// The short name List resolves in the parameter because lookup is already inside the nested class
// there; outside it the type has to be written as AnalyticsSamplingSettings::List.
void AnalyticsSamplingSettings::List::AddMappings(BNServer::MappingBuilder<List>& m) {
    m.AddMapping("isWhiteList", &List::isWhiteList)
        .AddMapping("providers", &List::providers)
        .AddMapping("events", &List::events);
}

void CrossPromotionSettings::AddMappings(BNServer::MappingBuilder<CrossPromotionSettings>& m) {
    // The second row is the only one in these tables whose key and member differ:
    // imageBackupDisplayTime fills ambientImageBackupDisplayTime. The member may be renamed
    // freely, but the key has to stay as the document spells it.
    m.AddMapping("maxAdDownloadTime", &CrossPromotionSettings::maxAdDownloadTime)
        .AddMapping("imageBackupDisplayTime", &CrossPromotionSettings::ambientImageBackupDisplayTime)
        .AddMapping("videoCacheExpireTime", &CrossPromotionSettings::videoCacheExpireTime);
}

void XPromoSettings::AddMappings(BNServer::MappingBuilder<XPromoSettings>& m) {
    using S = XPromoSettings;
    // The value kinds are mixed here: privacyURL and systemVersion are text, testingAdsResetTime
    // and systemMemorySize are 32-bit integers, and the remaining five are booleans. Being text,
    // systemVersion can hold a dotted value such as 12.4.1.
    m.AddMapping("privacyURL", &S::privacyURL)
        .AddMapping("testingAdsResetTime", &S::testingAdsResetTime)
        .AddMapping("systemMemorySize", &S::systemMemorySize)
        .AddMapping("systemVersion", &S::systemVersion)
        .AddMapping("interstitialNoFillAllowed", &S::interstitialNoFillAllowed)
        .AddMapping("rewardNoFillAllowed", &S::rewardNoFillAllowed)
        .AddMapping("onlyNoFillMode", &S::onlyNoFillMode)
        .AddMapping("simulationMode", &S::simulationMode)
        .AddMapping("enableXPromo", &S::enableXPromo);
}

// A single row is a complete table; a further key needs both a member and another AddMapping call
// on the chain.
void MirelSettings::AddMappings(BNServer::MappingBuilder<MirelSettings>& m) {
    m.AddMapping("productCodeForLocaleIOS", &MirelSettings::productCodeForLocaleIOS);
}

void MutationHistorySettings::AddMappings(BNServer::MappingBuilder<MutationHistorySettings>& m) {
    m.AddMapping("defaultTimeOut", &MutationHistorySettings::defaultTimeOut)
        .AddMapping("defaultPositiveMutationsCount", &MutationHistorySettings::defaultPositiveMutationsCount);
}

// The unit is part of the key: a timeInMilliSeconds of 60000 is one minute.
void PushNotificationInfo::AddMappings(BNServer::MappingBuilder<PushNotificationInfo>& m) {
    m.AddMapping("timeInMilliSeconds", &PushNotificationInfo::timeInMilliSeconds)
        .AddMapping("title", &PushNotificationInfo::title)
        .AddMapping("message", &PushNotificationInfo::message);
}

// bootsRequired and sessionsRequired are also keys of the GDPR record. The tables belong to
// different types, so the shared names do not clash.
void PushNotificationSettings::AddMappings(BNServer::MappingBuilder<PushNotificationSettings>& m) {
    m.AddMapping("registerForNotifications", &PushNotificationSettings::registerForNotifications)
        .AddMapping("bootsRequired", &PushNotificationSettings::bootsRequired)
        .AddMapping("sessionsRequired", &PushNotificationSettings::sessionsRequired)
        .AddMapping("playsRequired", &PushNotificationSettings::playsRequired);
}

// RewardAdBlockerSettings has a key named enabled too, so which switch the word means depends on
// the object it sits in.
void RatingsSettings::AddMappings(BNServer::MappingBuilder<RatingsSettings>& m) {
    m.AddMapping("enabled", &RatingsSettings::enabled)
        .AddMapping("native", &RatingsSettings::native)
        .AddMapping("ratingReviewThreshold", &RatingsSettings::ratingReviewThreshold)
        .AddMapping("showAfterXGames", &RatingsSettings::showAfterXGames);
}

// This record is nested in GameSettings, so the definition needs the qualified name, while the
// parameter can already use the short one.
void GameSettings::VideoRewardButtonSettings::AddMappings(
    BNServer::MappingBuilder<VideoRewardButtonSettings>& m) {
    using S = VideoRewardButtonSettings;
    // The alias only shortens the member pointers. The strings are what tie the rows to the
    // document, so renaming a member leaves the format unchanged as long as its string stays.
    m.AddMapping("adLocationDouble", &S::adLocationDouble)
        .AddMapping("adLocationTriple", &S::adLocationTriple)
        .AddMapping("earningsType", &S::earningsType)
        .AddMapping("ignoreDoubleTargetShowTriple", &S::ignoreDoubleTargetShowTriple)
        .AddMapping("collectButtonDelayTime", &S::collectButtonDelayTime)
        .AddMapping("doubleTripleButtonDelayTime", &S::doubleTripleButtonDelayTime)
        .AddMapping("resetDoubleIgnoreCount", &S::resetDoubleIgnoreCount);
}

}  // namespace BNGameSettings
