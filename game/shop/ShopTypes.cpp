/*
 * Hands the component types of the shop and the guides to the engine's type registry in a single
 * function. A new component of this group needs its include and its own Register line here.
 */
#include "game/shop/ShopTypes.h"

#include "game/ftue/FTUEDashLine.h"
#include "game/ftue/FTUEManager.h"
#include "game/shop/ShopItemAnimator.h"
#include "game/shop/ShopItemInfo.h"
#include "game/shop/ShopItemWidget.h"
#include "game/shop/ShopSectionWidget.h"
#include "game/shop/ShopStation.h"
#include "game/shop/ShopStationPopUp.h"
#include "game/shop/ShopTabButton.h"
#include "game/shop/StartScreenNotificationAlert.h"
#include "platform/engine/TypeRegistry.h"

// Keeps no record of earlier calls, so calling it repeatedly relies on the registry accepting a
// type that it already has.
void RegisterShopAndGuidesTypes() {
    engine::TypeRegistry::Register<ShopStation>();
    engine::TypeRegistry::Register<ShopStationPopUp>();
    engine::TypeRegistry::Register<ShopTabButton>();
    engine::TypeRegistry::Register<ShopSectionWidget>();
    engine::TypeRegistry::Register<ShopItemWidget>();
    engine::TypeRegistry::Register<ShopItemInfo>();
    engine::TypeRegistry::Register<ShopItemAnimator>();
    engine::TypeRegistry::Register<StartScreenNotificationAlert>();
    engine::TypeRegistry::Register<FTUEManager>();
    engine::TypeRegistry::Register<FTUEDashLine>();
}
