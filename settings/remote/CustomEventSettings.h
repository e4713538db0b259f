/*
 * Declares a two-field record, an event name with its switch, used as the element type of the
 * AppsFlyer custom event list.
 */
#pragma once
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// One attribution event switch.
class CustomEventSettings : public BNServer::ServerRecord<CustomEventSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<CustomEventSettings>& m);

    std::string eventName;
    bool enabled = false;
};

}  // namespace BNGameSettings
