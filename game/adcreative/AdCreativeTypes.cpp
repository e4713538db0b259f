/*
 * Makes the ad creative's components known to the engine's type registry: the player, the
 * completion relay and the screens, with one Register call for each type.
 */
#include "game/adcreative/AdCreativeTypes.h"

#include "game/adcreative/CPIAnimationPlayer.h"
#include "game/adcreative/CPICompletedEvent.h"
#include "game/adcreative/CPIScreens.h"
#include "platform/engine/TypeRegistry.h"

void RegisterAdCreativeTypes() {
    engine::TypeRegistry::Register<CPIAnimationPlayer>();
    engine::TypeRegistry::Register<CPICompletedEvent>();
    engine::TypeRegistry::Register<CPICanvas>();
    engine::TypeRegistry::Register<CPIFTUE>();
    engine::TypeRegistry::Register<CPILevelCompleteScreen>();
}
