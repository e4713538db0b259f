/*
 * Registers the cosmetics' data, manager, button and pop-up types in a single call.
 * InventoryItemData, the base of CosmeticData, is not among them; RegisterCustomisationTypes
 * registers it.
 */
#include "economy/cosmetics/CosmeticsTypes.h"

#include "economy/cosmetics/CosmeticButton.h"
#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticDataPurchasable.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/cosmetics/PopUpCosmeticUnlock.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCosmeticsTypes() {
    engine::TypeRegistry::Register<CosmeticData>();
    engine::TypeRegistry::Register<CosmeticDataPurchasable>();
    engine::TypeRegistry::Register<CosmeticManager>();
    engine::TypeRegistry::Register<CosmeticButton>();
    engine::TypeRegistry::Register<PopUpCosmeticUnlock>();
}
