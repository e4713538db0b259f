/*
 * Plain data for the double and triple reward buttons, with a separate ad location for each and
 * two 64-bit delays that start at zero.
 */
#pragma once
#include <cstdint>
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

// The offline-earnings reward buttons ("offlineEarningsVideoRewardButton"); read by nothing.
class GameSettings::VideoRewardButtonSettings
    : public BNServer::ServerRecord<GameSettings::VideoRewardButtonSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<VideoRewardButtonSettings>& m);

    std::string adLocationDouble;
    std::string adLocationTriple;
    std::string earningsType;
    // Kept as a number, whereas resetDoubleIgnoreCount below is a plain true or false switch.
    int32_t ignoreDoubleTargetShowTriple = 0;
    int64_t collectButtonDelayTime = 0;
    int64_t doubleTripleButtonDelayTime = 0;
    bool resetDoubleIgnoreCount = false;
};

}  // namespace BNGameSettings
