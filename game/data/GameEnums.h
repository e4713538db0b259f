#pragma once
#include <cstdint>
#include <span>

#include "platform/engine/EnumNames.h"

// The play's enumerations. Authored files name the values ("FOLLOW_CAMP"); code may also hold
// values outside the lists (a cast from a stored integer), so every switch over them has a fallback.
namespace GameEnums {

enum class CameraType : int32_t {
    FOLLOW_ENEMIES = 0,
    FOLLOW_CAMP = 1,
    SHOP = 2,
    GATES_UNLOCK = 3,
    FURNACE = 4,
};

enum class WeaponType : int32_t {
    BLADES = 0,
    GUN = 1,
    BOMB = 2,
};

enum class UpgradeType : int32_t {
    CAR_POWER = 0,
    CAR_SPEED = 1,
    CAR_CAPACITY = 2,
    BLADES_DAMAGE = 3,
    BLADES_RANGE = 4,
    GUN_DAMAGE = 5,
    GUN_CD = 6,
    BOMB_DAMAGE = 7,
    BOMB_CD = 8,
};

// HEAL and ZOMBIE_SPLAT have no requester in the play; they stay so authored pools may list them.
enum class ParticleType : int32_t {
    CAR_UPGRADE = 0,
    BOMB_EXPLOSION = 1,
    ZOMBIE_KILL = 2,
    HEAL = 3,
    HIT = 4,
    ZOMBIE_SPLAT = 5,
};

enum class BulletType : int32_t {
    GUN = 0,
};

enum class BombType : int32_t {
    NORMAL = 0,
};

enum class FTUEType : int32_t {
    END_LEVEL_GATES = 0,
    SHOP_STATION = 1,
    FURNACE = 2,
};

std::span<const engine::EnumName<CameraType>> EnumNames(CameraType);
std::span<const engine::EnumName<WeaponType>> EnumNames(WeaponType);
std::span<const engine::EnumName<UpgradeType>> EnumNames(UpgradeType);
std::span<const engine::EnumName<ParticleType>> EnumNames(ParticleType);
std::span<const engine::EnumName<BulletType>> EnumNames(BulletType);
std::span<const engine::EnumName<BombType>> EnumNames(BombType);
std::span<const engine::EnumName<FTUEType>> EnumNames(FTUEType);

}  // namespace GameEnums
