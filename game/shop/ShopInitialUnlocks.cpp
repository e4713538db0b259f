/*
 * Walks the shop configuration and grants the first level of what the player owns from the start.
 */
#include "game/shop/ShopInitialUnlocks.h"

#include <memory>
#include <string>

#include "economy/upgrades/UpgradeManager.h"
#include "game/data/ConfigParams.h"
#include "game/data/ShopUpgradeData.h"
#include "game/flow/GameManager.h"

namespace ShopInitialUnlocks {

void Apply() {
    const std::shared_ptr<ConfigParams> config = ConfigParams::Instance();
    UpgradeManager* upgrades = UpgradeManager::Instance();
    // Without the configuration or the upgrade manager nothing is granted, and nothing is logged.
    if (!config || !upgrades) return;
    for (const ConfigParams::ShopSectionData& section : config->shopConfigParams.shopSectionsData) {
        for (const auto& item : section.shopUpgradesData) {
            if (!item || !item->isUnlocked || item->upgradesDataContainer.empty()) continue;
            for (const auto& container : item->upgradesDataContainer) {
                // The level test keeps earned progress and makes a second run harmless: an upgrade
                // at 0 goes to 1, while one already at 3 stays at 3.
                const std::string key = GameManager::GetUpgradeID(container.upgradeType);
                // An unregistered upgrade has no level to raise.
                if (upgrades->IsRegistered(key) && upgrades->GetLevel(key) == 0)
                    upgrades->Upgrade(key, false, "");
            }
        }
    }
}

}  // namespace ShopInitialUnlocks
