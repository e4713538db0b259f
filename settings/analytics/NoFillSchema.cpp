/*
 * Builds the no_fill event, whose one own parameter is the unit format.
 */
#include "settings/analytics/NoFillSchema.h"

#include <utility>

namespace BNAnalytics {

NoFillSchema::NoFillSchema(std::string unitFormat) {
    m_eventName = "no_fill";
    SetDictValue<AnalyticParameterTypes::AppAdUnitFormat>(std::move(unitFormat));
}

}  // namespace BNAnalytics
