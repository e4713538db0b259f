/*
 * Lists in one place the component classes that make up the car, its visual upgrades and its
 * weapons, and hands each to the engine's type registry.
 */
#include "game/car/CarTypes.h"

#include "game/car/Car.h"
#include "game/car/CarVisualUpgradeBladesSize.h"
#include "game/car/CarVisualUpgradeMeshSwap.h"
#include "game/car/InputController.h"
#include "game/car/ZombieDetector.h"
#include "game/weapons/Blades.h"
#include "game/weapons/BombLauncher.h"
#include "game/weapons/Gun.h"
#include "game/weapons/GunVisual.h"
#include "game/weapons/WeaponManager.h"
#include "platform/engine/TypeRegistry.h"

// CarVisualUpgrade is absent because it is abstract; its reflected field reaches the two derived
// classes through Inherit in their Reflect methods.
void RegisterCarTypes() {
    engine::TypeRegistry::Register<Car>();
    engine::TypeRegistry::Register<InputController>();
    engine::TypeRegistry::Register<ZombieDetector>();
    engine::TypeRegistry::Register<WeaponManager>();
    engine::TypeRegistry::Register<Blades>();
    engine::TypeRegistry::Register<Gun>();
    engine::TypeRegistry::Register<GunVisual>();
    engine::TypeRegistry::Register<BombLauncher>();
    engine::TypeRegistry::Register<CarVisualUpgradeBladesSize>();
    engine::TypeRegistry::Register<CarVisualUpgradeMeshSwap>();
}
