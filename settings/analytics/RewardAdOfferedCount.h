#pragma once

namespace engine {
class World;
}

namespace BNAnalytics {

// Lets Brenlo count offered rewarded adverts: each offer joins (or opens) the session's
// "ad_reward_offered" event and adds one to its count.
void InstallRewardAdOfferedCount(engine::World& world);

}  // namespace BNAnalytics
