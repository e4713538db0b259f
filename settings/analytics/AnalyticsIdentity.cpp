/*
 * Reads the engine's session id afresh on each call, so no copy goes stale.
 */
#include "settings/analytics/AnalyticsIdentity.h"

#include "platform/device/EngineAnalytics.h"

namespace BNAnalytics {

std::string AnalyticsIdentity::EngineSessionId() const {
    return std::to_string(engine::EngineAnalytics::Get().SessionId());
}

}  // namespace BNAnalytics
