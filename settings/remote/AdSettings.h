/*
 * Declares plain records for the advert part of the remote settings, with initial values set in
 * the class bodies. AdSettings ties two of them together: it holds a list of InterstitialLocation
 * entries and one RewardAdBlockerSettings. Each record's static AddMappings names the keys that
 * fill its members, so a new member needs a row there as well.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// Part of the document's format that this game does not read (it shows no adverts).
class InterstitialLocation : public BNServer::ServerRecord<InterstitialLocation> {
public:
    static void AddMappings(BNServer::MappingBuilder<InterstitialLocation>& m);

    std::string location;
    bool canShow = false;
    int64_t cooldown = 0;
    float probability = 0.0f;
};

// Nested under AdSettings and held there by shared pointer; it starts switched off with its
// numbers at zero.
class RewardAdBlockerSettings : public BNServer::ServerRecord<RewardAdBlockerSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<RewardAdBlockerSettings>& m);

    bool enabled = false;
    int64_t duration = 0;
    int64_t overtimeToKill = 0;
    int64_t retryInterval = 0;
};

// Advert pacing ("adSettings").
class AdSettings : public BNServer::ServerRecord<AdSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<AdSettings>& m);

    int64_t bannerCountUpTime = 0;
    bool enableDoubleIntSystem = false;
    int64_t firstTimeInterstitialStartDelay = 0;
    int64_t interstitialGlobalCoolDown = 0;
    // No value and an empty list are different states, and the entries are pointers, so a reader
    // has to check both levels.
    std::optional<std::vector<std::shared_ptr<InterstitialLocation>>> interstitialLocationSettings;
    int64_t interstitialStartDelay = 0;
    bool rectangularBannersEnabled = false;
    // The one flag of this record that starts true.
    bool regularBannersEnabled = true;
    // Null until something assigns it, so test it before use.
    std::shared_ptr<RewardAdBlockerSettings> rewardAdBlockerSettings;
    int64_t rewardAdInterstitialCooldown = 0;
    bool useMainWaterfallOnly = false;
};

// Advert providers per placement ("adPlacementProviderWaterfall"); read by nothing.
class AdPlacementProviderWaterfall : public BNServer::ServerRecord<AdPlacementProviderWaterfall> {
public:
    static void AddMappings(BNServer::MappingBuilder<AdPlacementProviderWaterfall>& m);

    // The four lists start without a value, which is distinct from an empty list.
    std::optional<std::vector<std::string>> interstitial;
    std::optional<std::vector<std::string>> playable;
    std::optional<std::vector<std::string>> reward;
    std::optional<std::vector<std::string>> banner;
};

}  // namespace BNGameSettings
