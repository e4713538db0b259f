#pragma once

namespace engine {
class World;
}

namespace BNAttribution {

// The attribution module's authored types: AttributionConfig, AppsFlyerConversionDataListener.
void RegisterAttributionTypes();
// Lets the boot make the attribution manager.
void RegisterWithBoot(engine::World& world);

}  // namespace BNAttribution
