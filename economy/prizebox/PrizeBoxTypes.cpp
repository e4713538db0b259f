/*
 * Makes the manager, the popup and its two cell types known to the type registry, in one call that
 * brings their headers together here.
 */
#include "economy/prizebox/PrizeBoxTypes.h"

#include "economy/prizebox/PopUpPrizeBox.h"
#include "economy/prizebox/PrizeBoxCell.h"
#include "economy/prizebox/PrizeBoxKeyCell.h"
#include "economy/prizebox/PrizeManager.h"
#include "platform/engine/TypeRegistry.h"

void RegisterPrizeBoxTypes() {
    engine::TypeRegistry::Register<PrizeManager>();
    engine::TypeRegistry::Register<PopUpPrizeBox>();
    engine::TypeRegistry::Register<PrizeBoxCell>();
    engine::TypeRegistry::Register<PrizeBoxKeyCell>();
}
