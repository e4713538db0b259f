// The store's random-unlock affordability, asked by the badges.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"

bool ObjectCustomisationManager::CanAffordRandomUnlock(
    const std::shared_ptr<ObjectCustomisationCategoryData>& categoryData) {
    if (!categoryData) return false;
    const std::vector<int32_t>& prices = categoryData->randomUnlockPrices;
    // Without a price list there is no price to pay, so nothing to offer.
    if (prices.empty()) return false;
    const int32_t bought = Brenlo::GetInt(RANDOM_UNLOCK_INDEX, 0, categoryData->clientID);
    const int32_t index = std::clamp<int32_t>(bought, 0, static_cast<int32_t>(prices.size()) - 1);
    // A negative price from data would pay the player; it is read as free.
    const int64_t price = std::max<int32_t>(0, prices[static_cast<size_t>(index)]);
    BaseBank* bank = BaseBank::Instance();
    if (!bank || !bank->CanAfford(price, "")) return false;
    for (const auto& item : m_itemsOrder) {
        if (!item || !item->isRandomUnlock || !item->category) continue;
        if (item->category->clientID != categoryData->clientID) continue;
        if (!m_inventory.HasUnlockedItem(item->clientID)) return true;
    }
    return false;
}

bool ObjectCustomisationManager::CanAffordAnyRandomUnlock() {
    return std::any_of(m_categoryOrder.begin(), m_categoryOrder.end(),
                       [this](const auto& category) { return CanAffordRandomUnlock(category); });
}
