/*
 * Fills the four attribution parameters shared by the conversion events, on top of the common ones
 * that BaseSchema has already stored. The concrete class supplies the event name.
 */
#include "settings/analytics/AttributionConversionSchema.h"

#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

AttributionConversionSchema::AttributionConversionSchema(std::string eventName, std::string type,
                                                         std::string context, double value,
                                                         double cumulative) {
    m_eventName = std::move(eventName);
    SetDictValue<P::AppAttributionType>(std::move(type));
    SetDictValue<P::AppAttributionContext>(std::move(context));
    // Both amounts stay doubles, because SetDictValue drops a value of another type.
    SetDictValue<P::AppAttributionValue>(value);
    SetDictValue<P::AppAttributionCummulative>(cumulative);
}

}  // namespace BNAnalytics
