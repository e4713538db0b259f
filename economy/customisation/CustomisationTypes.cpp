/*
 * Registers the types of the customisation store, from its category and item data to its manager
 * and controller, in a single call. InventoryItemData is registered here as well, and it is also
 * the base of CosmeticData, which RegisterCosmeticsTypes registers.
 */
#include "economy/customisation/CustomisationTypes.h"

#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationController.h"
#include "economy/customisation/ObjectCustomisationItem.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/inventory/InventoryItemData.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCustomisationTypes() {
    engine::TypeRegistry::Register<InventoryItemData>();
    engine::TypeRegistry::Register<ObjectCustomisationCategoryData>();
    engine::TypeRegistry::Register<ObjectCustomisationItemData>();
    engine::TypeRegistry::Register<ObjectCustomisationManager>();
    engine::TypeRegistry::Register<ObjectCustomisationController>();
    engine::TypeRegistry::Register<ObjectCustomisationItem>();
}
