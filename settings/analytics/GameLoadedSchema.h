#pragma once
#include <cstdint>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "game_loaded": the loading gate opened, with or without remote settings.
class GameLoadedSchema : public ClosedSchema {
public:
    GameLoadedSchema(int32_t bootCount, bool settingsReceived);
};

}  // namespace BNAnalytics
