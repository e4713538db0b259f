#pragma once

namespace engine {
class World;
}

namespace BNAnalytics {

// Start hook of the analytics module: lets the boot make the analytics manager and lets Brenlo
// count offered rewarded adverts through it.
void RegisterWithBoot(engine::World& world);

}  // namespace BNAnalytics
