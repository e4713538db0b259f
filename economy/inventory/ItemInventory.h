#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

class InventoryItemData;

// The saved state of one collection of unlockable items, named by its inventory id: which items
// (by client id) are unlocked, equipped, skipped (offered and declined) and seen. Owned by the
// manager of the collection; the lists are the truth while it runs and every change is written to
// the save data at once.
class ItemInventory {
public:
    static constexpr const char* UNLOCKED_ITEMS = "unlocked_items";
    static constexpr const char* EQUIPED_ITEMS = "equiped_items";
    static constexpr const char* SKIPPED_ITEMS = "skipped_items";
    static constexpr const char* SEEN_COSMETICS = "seen_cosmetics";
    // An older build's single equipped item, read once and deleted.
    static constexpr const char* CURRENT_COSMETIC = "current_cosmetic";

    // Each carries the client id, then the inventory id.
    inline static engine::Event<const std::string&, const std::string&> ItemEquipped;
    inline static engine::Event<const std::string&, const std::string&> ItemUnEquipped;
    inline static engine::Event<const std::string&, const std::string&> ItemUnlocked;
    inline static engine::Event<const std::string&, const std::string&> ItemSkipped;

    // Loads the lists of `inventoryID`. On a fresh inventory (nothing unlocked) the defaults become
    // unlocked, equipped and seen; otherwise they are equipped only when nothing is. Then saves.
    void ConfigureSystem(const std::shared_ptr<InventoryItemData>& defaultItem,
                         const std::string& inventoryID);
    void ConfigureSystem(const std::vector<std::shared_ptr<InventoryItemData>>& defaultItems,
                         const std::string& inventoryID);
    void ConfigureSystem(const std::vector<std::string>& defaultItems, const std::string& inventoryID);

    // Only an unlocked item that is not equipped; saves, then raises ItemEquipped.
    void Equip(const std::string& clientID);
    // Only an unlocked, equipped item; saves, then raises ItemUnEquipped.
    void UnEquip(const std::string& clientID);
    void UnEquipAll();
    // Only a non-empty id not yet unlocked: unlocked and seen (not equipped); raises ItemUnlocked, saves.
    void UnlockItem(const std::string& clientID);
    // Removes it from the unlocked list only.
    void LockItemWithClientId(const std::string& clientID);
    // Only a non-empty id that is not unlocked: skipped and seen, raises ItemSkipped. Saves in any case.
    void SkipItemWithClientID(const std::string& clientID);
    void ClearSkippedItems();
    // Removes the first occurrence without saving (the next save stores it).
    void RemoveFromSeenItems(const std::string& clientID);

    bool HasUnlockedItem(const std::string& clientID) const;
    bool HasSkippedItem(const std::string& clientID) const;
    bool HasEquippedItem(const std::string& clientID) const;

    int NumberOfItemsUnlocked() const { return static_cast<int>(m_unlockedItems.size()); }
    int NumberOfCosmeticsSkipped() const { return static_cast<int>(m_skippedItems.size()); }
    int GetSeenItemsCount() const { return static_cast<int>(m_seenItems.size()); }
    // How many distinct ids of `ids` have been seen (an id listed twice counts once).
    int CountSeenAmong(const std::vector<std::string>& ids) const;
    std::vector<std::string>& GetUnlockedItems() { return m_unlockedItems; }
    std::vector<std::string>& GetEquippedItems() { return m_equippedItems; }
    const std::vector<std::string>& GetEquippedItems() const { return m_equippedItems; }
    const std::vector<std::string>& GetSkippedItems() const { return m_skippedItems; }
    const std::vector<std::string>& GetSeenItems() const { return m_seenItems; }
    const std::string& GetInventoryId() const { return m_inventoryId; }

    // Writes the four lists, then every changed save bucket.
    void Save();

private:
    std::string m_inventoryId;
    std::vector<std::string> m_unlockedItems;
    std::vector<std::string> m_skippedItems;
    std::vector<std::string> m_seenItems;
    std::vector<std::string> m_equippedItems;
};
