/*
 * Declares two independent flat records, one holding three 64-bit times and one mixing text,
 * numbers and switches.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// Cross-promotion ("crossPromotionGlobalSettings"); part of the format, read by nothing.
class CrossPromotionSettings : public BNServer::ServerRecord<CrossPromotionSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<CrossPromotionSettings>& m);

    int64_t maxAdDownloadTime = 0;
    // The key drops the word ambient, so a search of the document for the member's name does not
    // find it.
    int64_t ambientImageBackupDisplayTime = 0;  // "imageBackupDisplayTime"
    int64_t videoCacheExpireTime = 0;
};

// "xPromoSettings"; part of the format, read by nothing.
class XPromoSettings : public BNServer::ServerRecord<XPromoSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<XPromoSettings>& m);

    std::string privacyURL;
    int32_t testingAdsResetTime = 0;
    int32_t systemMemorySize = 0;
    std::string systemVersion;
    // The five switches from here down start false, so a fresh record has cross-promotion off.
    bool interstitialNoFillAllowed = false;
    bool rewardNoFillAllowed = false;
    bool onlyNoFillMode = false;
    bool simulationMode = false;
    bool enableXPromo = false;
};

}  // namespace BNGameSettings
