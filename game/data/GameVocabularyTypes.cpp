/*
 * Registers the play's asset and pool types with the engine's type registry in a single call.
 * Types that are not registered here include the nested structs of ConfigParams and
 * ShopUpgradeData, which are described through their owners' Reflect functions.
 */
#include "game/data/GameVocabularyTypes.h"

#include "game/data/ConfigParams.h"
#include "game/data/LevelData.h"
#include "game/data/ShopUpgradeData.h"
#include "game/data/WeaponData.h"
#include "game/data/ZombieCurrencyData.h"
#include "game/data/ZombieData.h"
#include "game/pools/Bomb.h"
#include "game/pools/BombPoolController.h"
#include "game/pools/Bullet.h"
#include "game/pools/BulletPoolController.h"
#include "game/pools/ParticlePoolBasic.h"
#include "game/pools/ParticlePoolController.h"
#include "game/pools/ParticlePoolZombie.h"
#include "platform/engine/TypeRegistry.h"

void RegisterGameVocabularyTypes() {
    engine::TypeRegistry::Register<ConfigParams>();
    engine::TypeRegistry::Register<LevelData>();
    engine::TypeRegistry::Register<ShopUpgradeData>();
    engine::TypeRegistry::Register<WeaponData>();
    engine::TypeRegistry::Register<ZombieCurrencyData>();
    engine::TypeRegistry::Register<ZombieData>();

    // The declaration of ParticlePoolBase comes in through one of the headers included above, as
    // it has no include of its own here. Dropping a particle include can therefore break this line
    // as well.
    engine::TypeRegistry::Register<ParticlePoolBase>();
    engine::TypeRegistry::Register<ParticlePoolBasic>();
    engine::TypeRegistry::Register<ParticlePoolZombie>();
    engine::TypeRegistry::Register<ParticlePoolController>();
    engine::TypeRegistry::Register<Bullet>();
    engine::TypeRegistry::Register<BulletPoolController>();
    engine::TypeRegistry::Register<Bomb>();
    engine::TypeRegistry::Register<BombPoolController>();
}
