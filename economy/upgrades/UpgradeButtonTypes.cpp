/*
 * Enters both component types in the engine's type registry; the two includes supply the full
 * class definitions that the Register templates need.
 */
#include "economy/upgrades/UpgradeButtonTypes.h"

#include "economy/upgrades/UpgradeButton.h"
#include "economy/upgrades/UpgradeButtonGroup.h"
#include "platform/engine/TypeRegistry.h"

void RegisterUpgradeButtonTypes() {
    engine::TypeRegistry::Register<UpgradeButton>();
    engine::TypeRegistry::Register<UpgradeButtonGroup>();
}
