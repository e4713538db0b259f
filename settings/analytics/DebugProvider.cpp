/*
 * Stores a copy of each event's table, drops the oldest beyond the limit, then announces the
 * stored copy.
 */
#include "settings/analytics/DebugProvider.h"

#include "settings/analytics/BaseSchema.h"

namespace BNAnalytics {

void DebugProvider::LogEventInternal(BaseSchema& event) {
    m_eventList.push_back(event.GetDataHastable());
    if (m_eventList.size() > MAX_EVENTS) m_eventList.pop_front();
    DebugAnalyticSent.Send(m_eventList.back());
}

}  // namespace BNAnalytics
