#pragma once
#include "game/data/GameEnums.h"

// The play's reads of its upgrades, by type, at the moment of use: 0 without an upgrade manager.
namespace UpgradeValues {

float Current(GameEnums::UpgradeType type);
int Level(GameEnums::UpgradeType type);

}  // namespace UpgradeValues
