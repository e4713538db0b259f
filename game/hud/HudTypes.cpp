/*
 * Makes the HUD's component types known to the engine, one Register call each, holding no state
 * itself. A new HUD component needs its include and a line here before the registry can know it
 * through this function.
 */
#include "game/hud/HudTypes.h"

#include "game/hud/CashUI.h"
#include "game/hud/CashUIPoolController.h"
#include "game/hud/ProgressBarUI.h"
#include "game/hud/PublishButton.h"
#include "game/hud/UIFollowWorldSpaceObject.h"
#include "game/hud/WeaponCooldownGrid.h"
#include "game/hud/WeaponCooldownWidget.h"
#include "platform/engine/TypeRegistry.h"

void RegisterHudTypes() {
    engine::TypeRegistry::Register<CashUI>();
    engine::TypeRegistry::Register<CashUIPoolController>();
    engine::TypeRegistry::Register<ProgressBarUI>();
    engine::TypeRegistry::Register<SpecialWeaponWidget>();
    engine::TypeRegistry::Register<SpecialWeaponGridUI>();
    engine::TypeRegistry::Register<UIFollowWorldSpaceObject>();
    engine::TypeRegistry::Register<PublishButton>();
}
