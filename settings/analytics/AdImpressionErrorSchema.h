/*
 * Differs from the other advert revenue events shown here in its event name alone.
 */
#pragma once
#include "settings/analytics/AdRevenueSchema.h"

namespace BNAnalytics {

// "ad_impression_error".
class AdImpressionErrorSchema : public AdRevenueSchema {
public:
    AdImpressionErrorSchema() : AdRevenueSchema("ad_impression_error") {}
};

}  // namespace BNAnalytics
