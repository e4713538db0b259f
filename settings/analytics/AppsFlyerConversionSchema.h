/*
 * Fixes the event name and forwards the four conversion values unchanged, so the shared base class
 * does all the filling of the table.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AttributionConversionSchema.h"

namespace BNAnalytics {

// "appsflyer_conversion".
class AppsFlyerConversionSchema : public AttributionConversionSchema {
public:
    AppsFlyerConversionSchema(std::string type, std::string context, double value, double cumulative)
        : AttributionConversionSchema("appsflyer_conversion", std::move(type), std::move(context), value,
                                      cumulative) {}
};

}  // namespace BNAnalytics
