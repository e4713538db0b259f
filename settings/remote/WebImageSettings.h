#pragma once
#include <cstdint>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// The web image cache ("webImageSettings").
class WebImageSettings : public BNServer::ServerRecord<WebImageSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<WebImageSettings>& m);

    int64_t imageCacheTimeout = 0;  // milliseconds
};

}  // namespace BNGameSettings
