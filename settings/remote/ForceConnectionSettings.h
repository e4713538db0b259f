#pragma once
#include <cstdint>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// When the game insists on a connection ("forceConnectionSettings"). No defaults.
class ForceConnectionSettings : public BNServer::ServerRecord<ForceConnectionSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<ForceConnectionSettings>& m);

    int32_t showAfterXBoots = 0;
    int32_t showAfterXSessions = 0;
    int32_t showAfterXGames = 0;
    bool enabled = false;
};

}  // namespace BNGameSettings
