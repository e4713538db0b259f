/*
 * Enters the six gate behaviours in the engine's type registry with one call, which spares the
 * caller from including each gate header. A further gate behaviour that is to be authored needs
 * its own line here.
 */
#include "game/gates/GateTypes.h"

#include "game/gates/Gate.h"
#include "game/gates/GatePadlock.h"
#include "game/gates/GateZombieCounter.h"
#include "game/gates/GateZombieLevel.h"
#include "game/gates/Gates.h"
#include "game/gates/GatesController.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"

void RegisterGateTypes() {
    engine::TypeRegistry::Register<Gate>();
    engine::TypeRegistry::Register<Gates>();
    engine::TypeRegistry::Register<GatesController>();
    engine::TypeRegistry::Register<GatePadlock>();
    engine::TypeRegistry::Register<GateZombieCounter>();
    engine::TypeRegistry::Register<GateZombieLevel>();
}
