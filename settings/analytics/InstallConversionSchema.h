/*
 * Fixes the event name of an attribution conversion and leaves the rest to the base class.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AttributionConversionSchema.h"

namespace BNAnalytics {

// "appsflyer_conversion".
class InstallConversionSchema : public AttributionConversionSchema {
public:
    // Type and context are both strings, so swapped arguments still compile.
    InstallConversionSchema(std::string type, std::string context, double value, double cumulative)
        : AttributionConversionSchema("appsflyer_conversion", std::move(type), std::move(context), value,
                                      cumulative) {}
};

}  // namespace BNAnalytics
