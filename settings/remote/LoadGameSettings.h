#pragma once
#include <cstdint>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// The settings wait at start-up ("loadGameSettings").
class LoadGameSettings : public BNServer::ServerRecord<LoadGameSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<LoadGameSettings>& m);

    int64_t timeoutOnSubsequentBoots = 1000;  // milliseconds, from the second boot on
};

}  // namespace BNGameSettings
