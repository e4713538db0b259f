/*
 * Adds no parameters to the advert revenue event, just its own event name.
 */
#pragma once
#include "settings/analytics/AdRevenueSchema.h"

namespace BNAnalytics {

// "ad_impression_loaded".
class AdImpressionLoadedSchema : public AdRevenueSchema {
public:
    AdImpressionLoadedSchema() : AdRevenueSchema("ad_impression_loaded") {}
};

}  // namespace BNAnalytics
