/*
 * Gives the advert revenue event a fixed name; its values are set afterwards.
 */
#pragma once
#include "settings/analytics/AdRevenueSchema.h"

namespace BNAnalytics {

// "ad_impression_early".
class AdImpressionEarlySchema : public AdRevenueSchema {
public:
    AdImpressionEarlySchema() : AdRevenueSchema("ad_impression_early") {}
};

}  // namespace BNAnalytics
