/*
 * Builds the game_settings_received event from a duration, in milliseconds by its parameter name,
 * and the boot count.
 */
#include "settings/analytics/GameSettingsReceivedSchema.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

GameSettingsReceivedSchema::GameSettingsReceivedSchema(float durationMs, int32_t bootCount) {
    m_eventName = "game_settings_received";
    SetDictValue<P::GameSettingsDuration>(durationMs);
    SetDictValue<P::GameBootCount>(bootCount);
}

}  // namespace BNAnalytics
