#pragma once
#include <string>

#include "game/data/GameEnums.h"

// The save and registration keys of the nine upgrades, in registration order (the order of
// GameEnums::UpgradeType).
namespace UpgradeKeys {

constexpr int COUNT = 9;
inline constexpr const char* ALL[COUNT] = {
    "upgrade_car_power",     "upgrade_car_speed",    "upgrade_car_capacity",
    "upgrade_blades_damage", "upgrade_blades_range", "upgrade_gun_damage",
    "upgrade_gun_cd",        "upgrade_bomb_damage",  "upgrade_bomb_cd",
};

// The key of an upgrade type; a value outside the list (a cast from stored data) gives the first.
std::string ForType(GameEnums::UpgradeType type);

}  // namespace UpgradeKeys
