/*
 * Enters the zombie, area, marker and mesh repacking components in the engine's type registry, one
 * call per type, with each type's header included for its full definition.
 */
#include "game/zombies/CrowdTypes.h"

#include "game/zombies/MeshRepacker.h"
#include "game/zombies/SingleZombieMarker.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieArea.h"
#include "game/zombies/ZombieAreaController.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCrowdTypes() {
    engine::TypeRegistry::Register<Zombie>();
    engine::TypeRegistry::Register<ZombieArea>();
    engine::TypeRegistry::Register<ZombieAreaController>();
    engine::TypeRegistry::Register<SingleZombieMarker>();
    engine::TypeRegistry::Register<MeshRepacker>();
}
