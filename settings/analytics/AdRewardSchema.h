/*
 * Fixes the event name for reward adverts; constructing one does not record "rewarded", which
 * takes a call to SetRewarded.
 */
#pragma once
#include <string>
#include <utility>

#include "settings/analytics/AdInteractionSchema.h"

namespace BNAnalytics {

// "ad_reward".
class AdRewardSchema : public AdInteractionSchema {
public:
    AdRewardSchema(std::string context, std::string location)
        : AdInteractionSchema("ad_reward", std::move(context), std::move(location)) {}
};

}  // namespace BNAnalytics
