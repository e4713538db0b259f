/*
 * Registers the resource store and the widget that goes with it in the engine's type registry.
 */
#include "economy/resources/ResourcesTypes.h"

#include "economy/resources/ResourcesManager.h"
#include "economy/widgets/ResourcesWidget.h"
#include "platform/engine/TypeRegistry.h"

void RegisterResourcesTypes() {
    engine::TypeRegistry::Register<ResourcesManager>();
    engine::TypeRegistry::Register<ResourcesWidget>();
}
