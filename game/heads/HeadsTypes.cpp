/*
 * Makes the component types of the heads, trunk and exchange station known to the engine, with one
 * Register call per type and no state of its own. A component added to this group needs its own
 * include and its own line here.
 */
#include "game/heads/HeadsTypes.h"

#include "game/heads/CollectableSaveController.h"
#include "game/heads/EnemyCurrencyVisual.h"
#include "game/heads/EnemyCurrencyVisualPoolController.h"
#include "game/stations/CurrencyExchangeStation.h"
#include "game/stations/CurrencyExchanger.h"
#include "game/trunk/CarCapacityText.h"
#include "game/trunk/CarTrunk.h"
#include "platform/engine/TypeRegistry.h"

void RegisterHeadsAndStationsTypes() {
    engine::TypeRegistry::Register<EnemyCurrencyVisual>();
    engine::TypeRegistry::Register<EnemyCurrencyVisualPoolController>();
    engine::TypeRegistry::Register<CollectableSaveController>();
    engine::TypeRegistry::Register<CarTrunk>();
    engine::TypeRegistry::Register<CarCapacityText>();
    engine::TypeRegistry::Register<CurrencyExchanger>();
    engine::TypeRegistry::Register<CurrencyExchangeStation>();
}
