/*
 * Names the touches event, which is built on the advert revenue base.
 */
#pragma once
#include "settings/analytics/AdRevenueSchema.h"

namespace BNAnalytics {

// "ad_touches".
class AdTouchesSchema : public AdRevenueSchema {
public:
    AdTouchesSchema() : AdRevenueSchema("ad_touches") {}
};

}  // namespace BNAnalytics
