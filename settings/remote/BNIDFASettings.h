/*
 * Declares a flat record of switches for the tracking prompt, filled through its own key table.
 */
#pragma once

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"

namespace BNGameSettings {

// The advertising-tracking prompt ("idfaSettings").
class BNIDFASettings : public BNServer::ServerRecord<BNIDFASettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<BNIDFASettings>& m);

    // The only switch that starts off; the other six start on.
    bool delayGDPRshow = false;
    bool enabled = true;
    bool showOnBoot = true;
    bool softForceAccept = true;
    bool showSoftMessage = true;
    bool useBrenloStyleOnSoft = true;
    bool showOnOldOS = true;
};

}  // namespace BNGameSettings
