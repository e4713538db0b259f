/*
 * Wires the analytics module into the boot by registering the manager and installing the
 * rewarded-advert count.
 */
#include "settings/analytics/AnalyticsTypes.h"

#include "settings/analytics/AnalyticsManager.h"
#include "settings/analytics/RewardAdOfferedCount.h"

namespace BNAnalytics {

void RegisterWithBoot(engine::World& world) {
    AnalyticsManager::RegisterWithBoot(world);
    InstallRewardAdOfferedCount(world);
}

}  // namespace BNAnalytics
