#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/data/GameEnums.h"
#include "platform/engine/Asset.h"

class UpgradeData;

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// One shop item: it raises each of its upgrades by one level; the first container is its lead
// upgrade (price, level, cap). Authored as {"type": "ShopUpgradeData", "fields": {"upgradeName":
// "Blades", "isUnlocked": true, "upgradesDataContainer": [{"upgradeType": "BLADES_DAMAGE",
// "upgradeData": {"asset": "Upgrades/BladesDamage"}}]}}.
class ShopUpgradeData : public engine::Asset {
public:
    struct UpgradeDataContainer {
        static void Reflect(engine::TypeInfo<UpgradeDataContainer>& t);

        GameEnums::UpgradeType upgradeType = GameEnums::UpgradeType::CAR_POWER;
        // The upgrade's curve record, read for its display name.
        std::shared_ptr<UpgradeData> upgradeData;
        // The value line carries no "+".
        bool isNegative = false;
    };

    static void Reflect(engine::TypeInfo<ShopUpgradeData>& t);

    std::vector<UpgradeDataContainer> upgradesDataContainer;
    std::shared_ptr<engine::Sprite> upgradeIcon;
    std::string upgradeName;
    // Plays the shining idle look while affordable.
    bool isSpecial = false;
    // Owned from the start: its upgrades are raised to level 1 once at set-up.
    bool isUnlocked = false;
};
