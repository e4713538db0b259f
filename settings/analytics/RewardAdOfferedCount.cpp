/*
 * Connects the offer counter to analytics by handing it a callback that adds one to the joined
 * event's count.
 */
#include "settings/analytics/RewardAdOfferedCount.h"

#include <memory>

#include "core/brenlo/RewardAdOfferedCounter.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/Umbrella.h"
#include "platform/engine/World.h"
#include "settings/analytics/RewardAdOfferedSchema.h"

namespace BNAnalytics {

void InstallRewardAdOfferedCount(engine::World& world) {
    world.Service<BNCore::RewardAdOfferedCounter>().SetIncrease([] {
        // Looks everything up anew on each call and captures nothing, so no pointer to an earlier
        // world is kept. Without a world, umbrella or analytics the offer goes uncounted.
        engine::World* current = engine::World::Current();
        BNCore::Umbrella* umbrella = current ? current->FindService<BNCore::Umbrella>() : nullptr;
        BNCore::AnalyticsAccess* analytics = umbrella ? umbrella->Analytics() : nullptr;
        if (!analytics) return;
        std::shared_ptr<RewardAdOfferedSchema> event = analytics->GetOrJoinEvent<RewardAdOfferedSchema>();
        event->SetOfferedCount(event->OfferedCount() + 1);
    });
}

}  // namespace BNAnalytics
