/*
 * Makes OnScreenIndicators known to the engine's type registry.
 */
#include "game/indicators/IndicatorsTypes.h"

#include "game/indicators/OnScreenIndicators.h"
#include "platform/engine/TypeRegistry.h"

void RegisterIndicatorsTypes() {
    engine::TypeRegistry::Register<OnScreenIndicators>();
}
