/*
 * Maps the authored fields of a shop item and of the upgrade entries nested in it. There is no
 * check after loading, so an item with an empty upgradesDataContainer loads, and readers must test
 * for that before taking the lead entry.
 */
#include "game/data/ShopUpgradeData.h"

#include "economy/upgrades/UpgradeData.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Sprite.h"

void ShopUpgradeData::UpgradeDataContainer::Reflect(engine::TypeInfo<UpgradeDataContainer>& t) {
    t.Field("upgradeType", &UpgradeDataContainer::upgradeType)
        .Field("upgradeData", &UpgradeDataContainer::upgradeData)
        .Field("isNegative", &UpgradeDataContainer::isNegative);
}

void ShopUpgradeData::Reflect(engine::TypeInfo<ShopUpgradeData>& t) {
    t.Field("upgradesDataContainer", &ShopUpgradeData::upgradesDataContainer)
        .Field("upgradeIcon", &ShopUpgradeData::upgradeIcon)
        .Field("upgradeName", &ShopUpgradeData::upgradeName)
        .Field("isSpecial", &ShopUpgradeData::isSpecial)
        .Field("isUnlocked", &ShopUpgradeData::isUnlocked);
}
