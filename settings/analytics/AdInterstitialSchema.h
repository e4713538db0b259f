/*
 * Fixes the event name for interstitial adverts; the outcome is recorded later through the setters
 * of the interaction base.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AdInteractionSchema.h"

namespace BNAnalytics {

// "ad_interstitial".
class AdInterstitialSchema : public AdInteractionSchema {
public:
    AdInterstitialSchema(std::string context, std::string location)
        : AdInteractionSchema("ad_interstitial", std::move(context), std::move(location)) {}
};

}  // namespace BNAnalytics
