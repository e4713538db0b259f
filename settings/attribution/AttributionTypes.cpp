/*
 * Gathers the attribution module's registrations behind two calls: the authored types go to the
 * TypeRegistry, while the manager's factory goes to the given world's BootFactories.
 */
#include "settings/attribution/AttributionTypes.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "settings/attribution/AppsFlyerConversionDataListener.h"
#include "settings/attribution/AttributionConfig.h"
#include "settings/attribution/AttributionManager.h"

namespace BNAttribution {

void RegisterAttributionTypes() {
    engine::TypeRegistry::Register<AttributionConfig>();
    engine::TypeRegistry::Register<AppsFlyerConversionDataListener>();
}

void RegisterWithBoot(engine::World& world) {
    AttributionManager::RegisterWithBoot(world);
}

}  // namespace BNAttribution
