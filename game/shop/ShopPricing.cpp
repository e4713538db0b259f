/*
 * Answers price, level cap and affordability questions about a shop item by looking up its first
 * upgrade's key in the upgrade manager and, for buying, the coin balance in the bank. Nothing is
 * cached here, so each answer reflects what the managers report at that moment.
 */
#include "game/shop/ShopPricing.h"

#include "economy/bank/BaseBank.h"
#include "economy/upgrades/UpgradeManager.h"
#include "game/data/ShopUpgradeData.h"
#include "game/flow/GameManager.h"

namespace ShopPricing {

bool HasLead(const ShopUpgradeData* item) {
    return item && !item->upgradesDataContainer.empty();
}

std::string LeadKey(const ShopUpgradeData* item) {
    return HasLead(item) ? GameManager::GetUpgradeID(item->upgradesDataContainer.front().upgradeType) : "";
}

bool IsMaxLevel(const ShopUpgradeData* item) {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    if (!HasLead(item) || !upgrades) return true;
    return upgrades->IsAtLevelCap(LeadKey(item));
}

int64_t GetCost(const ShopUpgradeData* item) {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    // A result of 0 can mean that there is no lead or no manager, so it must not be read as free;
    // CanPurchase makes its own checks before it asks for a price.
    if (!HasLead(item) || !upgrades) return 0;
    return upgrades->GetCost(LeadKey(item));
}

bool CanPurchase(const ShopUpgradeData* item) {
    UpgradeManager* upgrades = UpgradeManager::Instance();
    BaseBank* bank = BaseBank::Instance();
    if (!HasLead(item) || !upgrades || !bank) return false;
    const std::string key = LeadKey(item);
    // An upgrade that was never registered answers price 0: it must not be free.
    if (!upgrades->IsRegistered(key) || upgrades->IsAtLevelCap(key)) return false;
    return bank->CanAfford(upgrades->GetCost(key), GameManager::CASH_ID);
}

}  // namespace ShopPricing
