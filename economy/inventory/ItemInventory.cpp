/*
 * Keeps four lists of item ids (unlocked, equipped, skipped and seen) in memory and mirrors them
 * to the save data under one inventory id. ConfigureSystem must run first, since it sets that id
 * and loads the lists that the other methods check and change. Most changes are refused when they
 * would have no effect, and equipping, unequipping, unlocking and skipping send an event with the
 * item and inventory ids.
 */
#include "economy/inventory/ItemInventory.h"

#include <algorithm>

#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "economy/inventory/InventoryItemData.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void RemoveFirst(std::vector<std::string>& list, const std::string& id) {
    // An absent id leaves the list alone, as erasing the end iterator is undefined behaviour.
    auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
}

// Seen answers "was it ever shown", so one entry per id keeps the seen count a count of items.
void AddSeen(std::vector<std::string>& seen, const std::string& id) {
    if (!Contains(seen, id)) seen.push_back(id);
}

std::vector<std::string> ClientIds(const std::vector<std::shared_ptr<InventoryItemData>>& items) {
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const auto& item : items) {
        // Null entries are dropped, so a null default item amounts to having no default.
        if (item) ids.push_back(item->clientID);
    }
    return ids;
}

}  // namespace

void ItemInventory::ConfigureSystem(const std::shared_ptr<InventoryItemData>& defaultItem,
                                    const std::string& inventoryID) {
    ConfigureSystem(std::vector<std::shared_ptr<InventoryItemData>>{defaultItem}, inventoryID);
}

void ItemInventory::ConfigureSystem(const std::vector<std::shared_ptr<InventoryItemData>>& defaultItems,
                                    const std::string& inventoryID) {
    ConfigureSystem(ClientIds(defaultItems), inventoryID);
}

// The other two overloads end here. The lists are loaded first, then an id under the older
// single-item key is taken over, and last the defaults fill what is empty.
void ItemInventory::ConfigureSystem(const std::vector<std::string>& defaultItems,
                                    const std::string& inventoryID) {
    m_inventoryId = inventoryID;
    m_seenItems = Brenlo::GetList<std::string>(SEEN_COSMETICS, m_inventoryId);
    m_equippedItems = Brenlo::GetList<std::string>(EQUIPED_ITEMS, m_inventoryId);
    m_skippedItems = Brenlo::GetList<std::string>(SKIPPED_ITEMS, m_inventoryId);
    m_unlockedItems = Brenlo::GetList<std::string>(UNLOCKED_ITEMS, m_inventoryId);

    const std::string legacy = Brenlo::GetString(CURRENT_COSMETIC, "", m_inventoryId);
    if (!legacy.empty()) {
        // Equip checks the unlocked and equipped lists and its Save rewrites all four, so every
        // list has to be loaded by now.
        Equip(legacy);
        if (BNCore::CoreAccess* core = BNCore::Umbrella::Instance().Core())
            core->DeleteKey(CURRENT_COSMETIC, m_inventoryId);
    }

    // An inventory with unlocked items gets the defaults only when nothing is equipped; one
    // without any gets them unlocked, equipped and seen. The lists are filled directly, so no
    // events are sent for defaults.
    if (!m_unlockedItems.empty()) {
        if (m_equippedItems.empty()) {
            for (const std::string& id : defaultItems) m_equippedItems.push_back(id);
        }
    } else {
        for (const std::string& id : defaultItems) {
            m_unlockedItems.push_back(id);
            m_equippedItems.push_back(id);
            AddSeen(m_seenItems, id);
        }
    }
    Save();
}

// Writes all four lists whichever one changed, then has the store save.
void ItemInventory::Save() {
    Brenlo::SetList<std::string>(UNLOCKED_ITEMS, m_unlockedItems, m_inventoryId);
    Brenlo::SetList<std::string>(EQUIPED_ITEMS, m_equippedItems, m_inventoryId);
    Brenlo::SetList<std::string>(SKIPPED_ITEMS, m_skippedItems, m_inventoryId);
    Brenlo::SetList<std::string>(SEEN_COSMETICS, m_seenItems, m_inventoryId);
    Brenlo::Save();
}

// Adds to what is already equipped, so a caller wanting a single equipped item must unequip the
// old one itself. A locked or already equipped id changes nothing and sends no event.
void ItemInventory::Equip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID) || HasEquippedItem(clientID)) return;
    m_equippedItems.push_back(clientID);
    Save();
    ItemEquipped.Send(clientID, m_inventoryId);
}

void ItemInventory::UnEquip(const std::string& clientID) {
    if (!HasUnlockedItem(clientID) || !HasEquippedItem(clientID)) return;
    RemoveFirst(m_equippedItems, clientID);
    Save();
    ItemUnEquipped.Send(clientID, m_inventoryId);
}

// Clears everything in one step without sending ItemUnEquipped for the items.
void ItemInventory::UnEquipAll() {
    m_equippedItems.clear();
    Save();
}

void ItemInventory::UnlockItem(const std::string& clientID) {
    if (clientID.empty() || HasUnlockedItem(clientID)) return;
    m_unlockedItems.push_back(clientID);
    AddSeen(m_seenItems, clientID);
    // The lists are already updated when listeners run, so one of them can equip the new item at
    // once.
    ItemUnlocked.Send(clientID, m_inventoryId);
    Save();
}

void ItemInventory::LockItemWithClientId(const std::string& clientID) {
    if (!HasUnlockedItem(clientID)) return;
    RemoveFirst(m_unlockedItems, clientID);
    Save();
}

void ItemInventory::SkipItemWithClientID(const std::string& clientID) {
    if (!clientID.empty() && !HasUnlockedItem(clientID)) {
        // Skipping the same id twice leaves two entries here but one in the seen list.
        m_skippedItems.push_back(clientID);
        AddSeen(m_seenItems, clientID);
        ItemSkipped.Send(clientID, m_inventoryId);
    }
    Save();
}

void ItemInventory::ClearSkippedItems() {
    m_skippedItems.clear();
    Save();
}

void ItemInventory::RemoveFromSeenItems(const std::string& clientID) {
    // Only memory changes here; the save data follows at the next Save.
    RemoveFirst(m_seenItems, clientID);
}

bool ItemInventory::HasUnlockedItem(const std::string& clientID) const {
    // An empty id never counts as unlocked, even if a loaded list contains one.
    return !clientID.empty() && Contains(m_unlockedItems, clientID);
}

bool ItemInventory::HasSkippedItem(const std::string& clientID) const {
    return !clientID.empty() && Contains(m_skippedItems, clientID);
}

bool ItemInventory::HasEquippedItem(const std::string& clientID) const {
    return !clientID.empty() && Contains(m_equippedItems, clientID);
}

// Counts within the given ids, not the whole seen list: for hat, cap, hat and an empty id with
// only hat seen, the result is 1.
int ItemInventory::CountSeenAmong(const std::vector<std::string>& ids) const {
    int count = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        if (id.empty() || !Contains(m_seenItems, id)) continue;
        // A repeated id of the list is counted at its first position only.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), id) !=
            ids.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        ++count;
    }
    return count;
}
