/*
 * Builds the game_loaded event from two values, the boot count and whether settings were received.
 */
#include "settings/analytics/GameLoadedSchema.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

GameLoadedSchema::GameLoadedSchema(int32_t bootCount, bool settingsReceived) {
    m_eventName = "game_loaded";
    SetDictValue<P::GameBootCount>(bootCount);
    SetDictValue<P::GameSettingsReceived>(settingsReceived);
}

}  // namespace BNAnalytics
