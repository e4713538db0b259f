/*
 * Fixes the event name and forwards the four conversion values unchanged, leaving the filling of
 * the table to the shared base class.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AttributionConversionSchema.h"

namespace BNAnalytics {

// "tenjin_conversion".
class CampaignConversionSchema : public AttributionConversionSchema {
public:
    CampaignConversionSchema(std::string type, std::string context, double value, double cumulative)
        : AttributionConversionSchema("tenjin_conversion", std::move(type), std::move(context), value,
                                      cumulative) {}
};

}  // namespace BNAnalytics
