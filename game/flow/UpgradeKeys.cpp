/*
 * Maps an upgrade type to its key with a range check before the array read: 8 gives
 * "upgrade_bomb_cd", 9 gives the first key.
 */
#include "game/flow/UpgradeKeys.h"

namespace UpgradeKeys {

std::string ForType(GameEnums::UpgradeType type) {
    const int index = static_cast<int>(type);
    if (index < 1 || index >= COUNT) return ALL[0];
    return ALL[index];
}

}  // namespace UpgradeKeys
