/*
 * Names the plain impression event; the setters come from the advert revenue base.
 */
#pragma once
#include "settings/analytics/AdRevenueSchema.h"

namespace BNAnalytics {

// "ad_impression".
class AdImpressionSchema : public AdRevenueSchema {
public:
    AdImpressionSchema() : AdRevenueSchema("ad_impression") {}
};

}  // namespace BNAnalytics
