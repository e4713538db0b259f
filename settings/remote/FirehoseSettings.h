#pragma once
#include <cstdint>
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// The analytics event stream ("firehoseSettings"). No defaults.
class FirehoseSettings : public BNServer::ServerRecord<FirehoseSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<FirehoseSettings>& m);

    bool enabled = false;
    int32_t countToSend = 0;
    std::string apiEndPoint;  // empty: the built-in address
    bool debugMode = false;
};

}  // namespace BNGameSettings
