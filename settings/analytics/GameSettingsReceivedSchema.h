#pragma once
#include <cstdint>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "game_settings_received": how long the remote settings took to arrive.
class GameSettingsReceivedSchema : public ClosedSchema {
public:
    GameSettingsReceivedSchema(float durationMs, int32_t bootCount);
};

}  // namespace BNAnalytics
