/*
 * Names the event and adds the boot count only when one is known, so the key is otherwise absent,
 * not zero.
 */
#include "settings/analytics/AppsFlyerStartCalledSchema.h"

#include "settings/analytics/AnalyticsEventContext.h"

namespace BNAnalytics {

AppsFlyerStartCalledSchema::AppsFlyerStartCalledSchema() {
    m_eventName = "game_appsflyer_start_called";
    if (const auto bootCount = AnalyticsEventContext::Get().Identity().BootCount()) {
        SetDictValue<AnalyticParameterTypes::GameBootCount>(*bootCount);
    }
}

}  // namespace BNAnalytics
