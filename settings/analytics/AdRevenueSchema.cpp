/*
 * Stores the event name its derived class passes in, and the creative id under its own parameter.
 */
#include "settings/analytics/AdRevenueSchema.h"

#include <utility>

namespace BNAnalytics {

AdRevenueSchema::AdRevenueSchema(std::string eventName) {
    m_eventName = std::move(eventName);
}

void AdRevenueSchema::SetCreativeId(std::string creativeId) {
    SetDictValue<AnalyticParameterTypes::AppCreativeId>(std::move(creativeId));
}

}  // namespace BNAnalytics
