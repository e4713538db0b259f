/*
 * Looks up the manager and the key anew on each call and keeps no copy, so a read reflects the
 * manager's state at that moment.
 */
#include "game/flow/UpgradeValues.h"

#include "economy/upgrades/UpgradeManager.h"
#include "game/flow/UpgradeKeys.h"

namespace UpgradeValues {

float Current(GameEnums::UpgradeType type) {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    return upgrades ? upgrades->GetValue(UpgradeKeys::ForType(type)) : 0.0f;
}

int Level(GameEnums::UpgradeType type) {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    return upgrades ? upgrades->GetLevel(UpgradeKeys::ForType(type)) : 0;
}

}  // namespace UpgradeValues
