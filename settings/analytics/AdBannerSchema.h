/*
 * Fixes the event name for banner adverts; the caller supplies the context and location, which are
 * moved to the base.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AdInteractionSchema.h"

namespace BNAnalytics {

// "ad_banner".
class AdBannerSchema : public AdInteractionSchema {
public:
    AdBannerSchema(std::string context, std::string location)
        : AdInteractionSchema("ad_banner", std::move(context), std::move(location)) {}
};

}  // namespace BNAnalytics
