/*
 * Gives the shared attribution conversion event its Tenjin name; type, context, value and
 * cumulative amount go unchanged to the base class constructor, and nothing is added here.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AttributionConversionSchema.h"

namespace BNAnalytics {

// "tenjin_conversion".
class TenjinConversionSchema : public AttributionConversionSchema {
public:
    TenjinConversionSchema(std::string type, std::string context, double value, double cumulative)
        : AttributionConversionSchema("tenjin_conversion", std::move(type), std::move(context), value,
                                      cumulative) {}
};

}  // namespace BNAnalytics
