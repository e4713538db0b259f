// How the customisation store's items change hands: unlocks, skips and equipping.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "economy/bank/BaseBank.h"
#include "economy/customisation/ObjectCustomisationCategoryData.h"
#include "economy/customisation/ObjectCustomisationEvents.h"
#include "economy/customisation/ObjectCustomisationItemData.h"
#include "economy/customisation/ObjectCustomisationManager.h"
#include "economy/customisation/ShopCosmeticAnalytics.h"
#include "platform/engine/Log.h"

void ObjectCustomisationManager::UnlockCustomisationWithClientID(const std::string& clientID, bool equip) {
    if (!IsClientIDValid(clientID)) {
        engine::Log::Error(clientID + "  is not a valid unlock id");
        return;
    }
    m_inventory.UnlockItem(clientID);
    if (equip) EquipCustomisation(FindItem(clientID));
    CheckSeenCustomisationInProgressReward();
}

void ObjectCustomisationManager::UnlockCustomisation(const ItemPtr& itemData, bool equip) {
    if (!itemData) return;
    UnlockCustomisationWithClientID(itemData->clientID, equip);
    int64_t balance = 0;
    if (BaseBank* bank = BaseBank::Instance()) balance = bank->Money("");
    const auto balance32 = static_cast<int32_t>(std::clamp<int64_t>(
        balance, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    ShopCosmeticAnalytics(itemData->clientID,
                          itemData->category ? itemData->category->clientID : std::string(), itemData->price,
                          balance32, itemData->isRewardVideo, itemData->isRandomUnlock)
        .Send();
}

void ObjectCustomisationManager::PurchaseCustomisation(const ItemPtr& itemData, bool equip) {
    if (!itemData) return;
    UnlockCustomisation(itemData, equip);
    ObjectCustomisationEvents::SendItemPurchased(itemData);
}

void ObjectCustomisationManager::EquipCustomisation(const ItemPtr& itemData) {
    if (!itemData || !IsClientIDValid(itemData->clientID)) return;
    const std::string& id = itemData->clientID;
    if (m_equipAsSingleCategory) {
        m_inventory.UnEquipAll();
        m_inventory.Equip(id);
    } else if (IsItemMultiEquip(itemData)) {
        if (m_inventory.HasEquippedItem(id)) {
            m_inventory.UnEquip(id);
        } else {
            m_inventory.Equip(id);
        }
    } else {
        const std::string categoryID = itemData->category ? itemData->category->clientID : std::string();
        for (const auto& other : m_itemsOrder) {
            if (!other || !other->category || other->category->clientID != categoryID) continue;
            m_inventory.UnEquip(other->clientID);
        }
        m_inventory.Equip(id);
    }
    ObjectCustomisationEvents::SendItemEquipped(itemData);
}

void ObjectCustomisationManager::ToggleEquipped(const ItemPtr& itemData) {
    EquipCustomisation(itemData);
}

void ObjectCustomisationManager::EquipCustomisationWithClientId(const std::string& clientID) {
    EquipCustomisation(FindItem(clientID));
}

void ObjectCustomisationManager::SkipCustomisationWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        engine::Log::Error(clientID + "  is not a valid client id to skip");
        return;
    }
    m_inventory.SkipItemWithClientID(clientID);
    CheckSeenCustomisationInProgressReward();
}

void ObjectCustomisationManager::SetTabToUse(const CategoryPtr& data, bool force) {
    m_tabToUse = data;
    m_forceTab = force;
}

void ObjectCustomisationManager::CheckSeenCustomisationInProgressReward() {
    std::vector<std::string> ids;
    for (const auto& item : m_progressRewardList) {
        if (item && std::find(ids.begin(), ids.end(), item->clientID) == ids.end())
            ids.push_back(item->clientID);
    }
    // Only the progress rewards count: the seen list also holds every default and bought item.
    if (ids.empty() || m_inventory.CountSeenAmong(ids) < static_cast<int>(ids.size())) return;
    for (const std::string& id : ids) {
        if (m_inventory.HasSkippedItem(id)) m_inventory.RemoveFromSeenItems(id);
    }
    m_inventory.ClearSkippedItems();
}

bool ObjectCustomisationManager::HasUnlockedAllProgressRewardItems() {
    return std::all_of(m_progressRewardList.begin(), m_progressRewardList.end(),
                       [this](const ItemPtr& item) { return !item || HasUnlocked(item->clientID); });
}

std::shared_ptr<InventoryItemData> ObjectCustomisationManager::GetNextProgressRewardUnlock() {
    for (const auto& item : m_progressRewardList) {
        if (!item) continue;
        const std::string& id = item->clientID;
        if (!m_inventory.HasEquippedItem(id) && !m_inventory.HasUnlockedItem(id) &&
            !m_inventory.HasSkippedItem(id))
            return item;
    }
    return nullptr;
}

void ObjectCustomisationManager::UnlockItemWithClientId(const std::string& clientID, bool equip) {
    UnlockCustomisationWithClientID(clientID, equip);
}

void ObjectCustomisationManager::SkipItemWithClientId(const std::string& clientID) {
    SkipCustomisationWithClientID(clientID);
}
