/*
 * Holds the text name of each enumerator and hands the tables out through one overloaded function,
 * EnumNames. The argument's type alone picks the overload, so generic code can ask for the names
 * of an enum it knows only as a template parameter. The returned spans view constant arrays that
 * live as long as the program, so callers may keep them. A new enumerator needs a row here as well
 * as its value in the header, or it has no name to be authored by.
 */
#include "game/data/GameEnums.h"

namespace GameEnums {

namespace {
constexpr engine::EnumName<CameraType> CAMERA_NAMES[] = {
    {CameraType::FOLLOW_ENEMIES, "FOLLOW_ENEMIES"},
    {CameraType::FOLLOW_CAMP, "FOLLOW_CAMP"},
    {CameraType::SHOP, "SHOP"},
    {CameraType::GATES_UNLOCK, "GATES_UNLOCK"},
    {CameraType::FURNACE, "FURNACE"},
};
constexpr engine::EnumName<WeaponType> WEAPON_NAMES[] = {
    {WeaponType::BLADES, "BLADES"},
    {WeaponType::GUN, "GUN"},
    {WeaponType::BOMB, "BOMB"},
};
// Each row states its value next to its name, so a lookup need not rely on the row's position. The
// texts are what assets spell, as in "BLADES_DAMAGE" for a shop item.
constexpr engine::EnumName<UpgradeType> UPGRADE_NAMES[] = {
    {UpgradeType::CAR_POWER, "CAR_POWER"},
    {UpgradeType::CAR_SPEED, "CAR_SPEED"},
    {UpgradeType::CAR_CAPACITY, "CAR_CAPACITY"},
    {UpgradeType::BLADES_DAMAGE, "BLADES_DAMAGE"},
    {UpgradeType::BLADES_RANGE, "BLADES_RANGE"},
    {UpgradeType::GUN_DAMAGE, "GUN_DAMAGE"},
    {UpgradeType::GUN_CD, "GUN_CD"},
    {UpgradeType::BOMB_DAMAGE, "BOMB_DAMAGE"},
    {UpgradeType::BOMB_CD, "BOMB_CD"},
};
constexpr engine::EnumName<ParticleType> PARTICLE_NAMES[] = {
    {ParticleType::CAR_UPGRADE, "CAR_UPGRADE"},
    {ParticleType::BOMB_EXPLOSION, "BOMB_EXPLOSION"},
    {ParticleType::ZOMBIE_KILL, "ZOMBIE_KILL"},
    {ParticleType::HEAL, "HEAL"},
    {ParticleType::HIT, "HIT"},
    {ParticleType::ZOMBIE_SPLAT, "ZOMBIE_SPLAT"},
};
constexpr engine::EnumName<BulletType> BULLET_NAMES[] = {
    {BulletType::GUN, "GUN"},
};
constexpr engine::EnumName<BombType> BOMB_NAMES[] = {
    {BombType::NORMAL, "NORMAL"},
};
constexpr engine::EnumName<FTUEType> FTUE_NAMES[] = {
    {FTUEType::END_LEVEL_GATES, "END_LEVEL_GATES"},
    {FTUEType::SHOP_STATION, "SHOP_STATION"},
    {FTUEType::FURNACE, "FURNACE"},
};
}  // namespace

// The argument's value is ignored: EnumNames(CameraType::SHOP) returns the same five rows as any
// other camera type.
std::span<const engine::EnumName<CameraType>> EnumNames(CameraType) {
    return CAMERA_NAMES;
}
std::span<const engine::EnumName<WeaponType>> EnumNames(WeaponType) {
    return WEAPON_NAMES;
}
std::span<const engine::EnumName<UpgradeType>> EnumNames(UpgradeType) {
    return UPGRADE_NAMES;
}
std::span<const engine::EnumName<ParticleType>> EnumNames(ParticleType) {
    return PARTICLE_NAMES;
}
std::span<const engine::EnumName<BulletType>> EnumNames(BulletType) {
    return BULLET_NAMES;
}
std::span<const engine::EnumName<BombType>> EnumNames(BombType) {
    return BOMB_NAMES;
}
std::span<const engine::EnumName<FTUEType>> EnumNames(FTUEType) {
    return FTUE_NAMES;
}

}  // namespace GameEnums
