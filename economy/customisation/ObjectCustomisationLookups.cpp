// What the customisation store answers about its items.
#include <algorithm>
#include <cstdint>
#include <string>

#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/progressrewards/ProgressRewardManager.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"

ObjectCustomisationManager::ItemPtr ObjectCustomisationManager::FindItem(const std::string& clientID) const {
    for (const auto& item : m_rawListItems) {
        if (item && item->clientID == clientID) return item;
    }
    return nullptr;
}

ObjectCustomisationManager::CategoryPtr ObjectCustomisationManager::FindCategory(
    const std::string& clientID) const {
    for (const auto& category : m_rawListCategories) {
        if (category && category->clientID == clientID) return category;
    }
    return nullptr;
}

bool ObjectCustomisationManager::IsClientIDValid(const std::string& clientID) const {
    return !clientID.empty() && FindItem(clientID) != nullptr;
}

bool ObjectCustomisationManager::HasUnlocked(const std::string& clientID) const {
    return m_inventory.HasUnlockedItem(clientID);
}

ObjectCustomisationManager::ItemList ObjectCustomisationManager::GetDataForCategory(
    const CategoryPtr& category) {
    ItemList* list = SortedListOf(category);
    if (!list) return {};
    if (!m_showDefaultItems) {
        // Removed from the table itself: they stay out until it is rebuilt.
        list->erase(std::remove_if(list->begin(), list->end(),
                                   [](const ItemPtr& item) { return item && item->isDefault; }),
                    list->end());
    }
    return *list;
}

ObjectCustomisationManager::ItemList ObjectCustomisationManager::GetLockedItems(
    const CategoryPtr& itemCategory) {
    ItemList locked;
    for (const auto& item : GetDataForCategory(itemCategory)) {
        if (item && !HasUnlocked(item->clientID)) locked.push_back(item);
    }
    return locked;
}

ObjectCustomisationManager::ItemList ObjectCustomisationManager::GetEquippedItems() const {
    ItemList items;
    for (const std::string& id : m_inventory.GetEquippedItems()) {
        if (!id.empty()) items.push_back(FindItem(id));
    }
    return items;
}

int ObjectCustomisationManager::GetPrice(const std::string& clientID) const {
    const ItemPtr item = FindItem(clientID);
    return item ? std::max(0, static_cast<int>(item->price)) : BACK_UP_COST;
}

bool ObjectCustomisationManager::IsVideoReward(const std::string& clientID) const {
    const ItemPtr item = FindItem(clientID);
    return item && item->isRewardVideo;
}

std::shared_ptr<engine::Sprite> ObjectCustomisationManager::GetItemDisplayImage(
    const std::string& clientID) const {
    const ItemPtr item = FindItem(clientID);
    return item ? item->displayImage : nullptr;
}

int ObjectCustomisationManager::GetIndexOfCategory(const CategoryPtr& category) const {
    auto found = std::find(m_categoryOrder.begin(), m_categoryOrder.end(), category);
    return found == m_categoryOrder.end() ? -1 : static_cast<int>(found - m_categoryOrder.begin());
}

bool ObjectCustomisationManager::IsProgressReward(const ItemPtr& itemData) const {
    if (!itemData) return false;
    return std::any_of(
        m_progressRewardList.begin(), m_progressRewardList.end(),
        [&itemData](const ItemPtr& item) { return item && item->clientID == itemData->clientID; });
}

bool ObjectCustomisationManager::IsProgressRewardSkipped(const ItemPtr& itemData) const {
    return itemData && m_inventory.HasSkippedItem(itemData->clientID);
}

bool ObjectCustomisationManager::IsItemMultiEquip(const ItemPtr& itemData) const {
    return itemData && itemData->category && itemData->category->multiEquipInSameCategory;
}

int ObjectCustomisationManager::GetUnlockLevel(const ItemPtr& data) const {
    if (!data) return -1;
    for (size_t i = 0; i < m_progressRewardList.size(); ++i) {
        const auto& item = m_progressRewardList[i];
        if (!item || item->clientID != data->clientID) continue;
        ProgressRewardManager* manager = ProgressRewardManager::Instance();
        return manager ? manager->GetUnlockByIndex(static_cast<int>(i)) : -1;
    }
    return -1;
}

ObjectCustomisationManager::SortedItems ObjectCustomisationManager::GetRandomItems() {
    SortedItems drawn;
    for (const auto& [category, items] : m_sortedItems) {
        int count = 1;
        if (category && category->multiEquipInSameCategory)
            count = engine::Random::Range(0, static_cast<int>(items.size()));
        ItemList pool = items;
        ItemList picked;
        for (int i = 0; i < count && !pool.empty(); ++i) {
            const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
            picked.push_back(pool[static_cast<size_t>(at)]);
            pool.erase(pool.begin() + at);
        }
        drawn.emplace_back(category, std::move(picked));
    }
    return drawn;
}

ObjectCustomisationManager::ItemPtr ObjectCustomisationManager::FindMostExpensiveAffordableItem() {
    BaseBank* bank = BaseBank::Instance();
    if (!bank) return nullptr;
    ItemPtr best;
    int64_t bestPrice = -1;
    const SortedItems categories = m_sortedItems;
    for (const auto& [category, items] : categories) {
        for (const auto& item : GetLockedItems(category)) {
            if (!item || item->isRewardVideo || IsProgressReward(item)) continue;
            const int64_t price = GetPrice(item->clientID);
            if (price > bestPrice && bank->CanAfford(price, "")) {
                best = item;
                bestPrice = price;
            }
        }
    }
    return best;
}
