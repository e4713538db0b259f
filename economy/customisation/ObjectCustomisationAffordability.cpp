// What the customisation store can sell for the default currency's balance.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/brenlo/Brenlo.h"
#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"

// A video item never reaches the bank: it is affordable exactly when the caller includes videos.
// For the rest, having no bank means not affordable.
bool ObjectCustomisationManager::CanAfford(const std::string& clientId, bool includeRV) const {
    if (IsVideoReward(clientId)) return includeRV;
    BaseBank* bank = BaseBank::Instance();
    return bank && bank->CanAfford(GetPrice(clientId), "");
}

// One locked item within reach is enough. Progress-reward items are left out even when the balance
// covers them.
bool ObjectCustomisationManager::CanAffordAnyItem(bool includeRV) const {
    return std::any_of(m_itemsOrder.begin(), m_itemsOrder.end(), [this, includeRV](const ItemPtr& item) {
        return item && !HasUnlocked(item->clientID) && CanAfford(item->clientID, includeRV) &&
               !IsProgressReward(item);
    });
}

bool ObjectCustomisationManager::CanAffordItemInCategory(const CategoryPtr& category, bool includeRV) {
    const ItemList* items = SortedListOf(category);
    if (!items) return false;
    return std::any_of(items->begin(), items->end(), [this, includeRV](const ItemPtr& item) {
        if (!item || HasUnlocked(item->clientID)) return false;
        // A flagged video item is settled here by includeRV alone. The others pass false below, so
        // an item that IsVideoReward recognises by its id is not counted as affordable.
        if (item->isRewardVideo) return includeRV;
        return CanAfford(item->clientID, false) && !IsProgressReward(item);
    });
}

int ObjectCustomisationManager::GetRandomUnlockPrice(const CategoryPtr& categoryData) const {
    // The empty check also protects the clamp below, whose upper bound would otherwise be -1,
    // under its lower bound.
    if (!categoryData || categoryData->randomUnlockPrices.empty()) return 0;
    const std::vector<int32_t>& prices = categoryData->randomUnlockPrices;
    // The number saved for this category picks the price, and the last price repeats. With prices
    // 100, 200, 300, a saved 1 gives 200 and a saved 5 is clamped to position 2, giving 300.
    const int32_t bought = Brenlo::GetInt(RANDOM_UNLOCK_INDEX, 0, categoryData->clientID);
    const int32_t index = std::clamp<int32_t>(bought, 0, static_cast<int32_t>(prices.size()) - 1);
    // A negative price from data would pay the player; it is read as free.
    return std::max<int32_t>(0, prices[static_cast<size_t>(index)]);
}

bool ObjectCustomisationManager::CanAffordRandomUnlock(const CategoryPtr& categoryData) {
    // Without a price list there is no price to pay, so nothing to offer.
    if (!categoryData || categoryData->randomUnlockPrices.empty()) return false;
    BaseBank* bank = BaseBank::Instance();
    if (!bank || !bank->CanAfford(GetRandomUnlockPrice(categoryData), "")) return false;
    // Being able to pay is not enough: the category must still hold a random-unlock item that is
    // locked. Categories are matched by clientID, not by object.
    for (const auto& item : m_itemsOrder) {
        if (!item || !item->isRandomUnlock || !item->category) continue;
        if (item->category->clientID != categoryData->clientID) continue;
        if (!m_inventory.HasUnlockedItem(item->clientID)) return true;
    }
    return false;
}

bool ObjectCustomisationManager::CanAffordAnyRandomUnlock() {
    // Stops at the first category that qualifies. Null categories answer false in
    // CanAffordRandomUnlock.
    return std::any_of(m_categoryOrder.begin(), m_categoryOrder.end(),
                       [this](const auto& category) { return CanAffordRandomUnlock(category); });
}
