#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "economy/inventory/ItemInventory.h"
#include "economy/progressrewards/IProgressRewardable.h"
#include "platform/engine/Event.h"

class InventoryItemData;
class ObjectCustomisationCategoryData;
class ObjectCustomisationItemData;

namespace engine {
class Sprite;
template <class T>
class TypeInfo;
}  // namespace engine

// The customisation store: items grouped in categories, each bought with the default currency,
// unlocked by a rewarded video, given as a default, earned as a progress reward or won by its
// category's random unlock. The items' state lives on an item inventory; prices and flags come from
// the authored records, which the remote settings may overwrite. A scene may hold one; otherwise the
// accessor makes an empty store, which can afford nothing.
class ObjectCustomisationManager : public BNCore::MonoSingleton<ObjectCustomisationManager>,
                                   public IProgressRewardable {
public:
    using CategoryPtr = std::shared_ptr<ObjectCustomisationCategoryData>;
    using ItemPtr = std::shared_ptr<ObjectCustomisationItemData>;
    using ItemList = std::vector<ItemPtr>;
    // Categories in the order they were first met, each with its items in item order.
    using SortedItems = std::vector<std::pair<CategoryPtr, ItemList>>;

    static constexpr const char* OBJECT_CUSTOMISATION_INVENTORY_ID = "ociid";
    static constexpr const char* RANDOM_UNLOCK_INDEX = "object_customisation_random_unlock_index";
    static constexpr const char* LEGACY_UNLOCKED_ITEMS = "bngameplay_object_customisation_unlocked_items";
    static constexpr const char* LEGACY_EQUIPPED_ITEMS = "bngameplay_object_customisation_equipped_items";
    static constexpr int BACK_UP_COST = 500;

    static void Reflect(engine::TypeInfo<ObjectCustomisationManager>& t);

    // --- data ---
    // With remote data: writes the server's prices and flags into the records, then re-sorts.
    void UpdateDataFromServer();
    void SetupInventory();
    void SortList();
    void SortData();
    void CreateRawData();
    // Category id to display position (categories without an id, and repeats, take none).
    std::unordered_map<std::string, int> GetCategoryOrder() const;

    // --- lookups ---
    ItemPtr FindItem(const std::string& clientID) const;
    CategoryPtr FindCategory(const std::string& clientID) const;
    ItemList GetDataForCategory(const CategoryPtr& category);
    ItemList GetLockedItems(const CategoryPtr& itemCategory);
    // Items of the equipped ids, in equipped order (none for an unknown id).
    ItemList GetEquippedItems() const;
    std::vector<std::string>& GetEquippedItemsClientIDs() { return m_inventory.GetEquippedItems(); }
    // BACK_UP_COST for an id of no item; never below 0.
    int GetPrice(const std::string& clientID) const;
    std::shared_ptr<engine::Sprite> GetItemDisplayImage(const std::string& clientID) const;
    int GetIndexOfCategory(const CategoryPtr& category) const;
    // Level completions needed before this progress reward unlocks; -1 when never (or not a reward).
    int GetUnlockLevel(const ItemPtr& data) const;
    SortedItems GetRandomItems();
    ItemPtr FindMostExpensiveAffordableItem();
    // The price of the category's next random unlock; 0 when it has no prices.
    int GetRandomUnlockPrice(const CategoryPtr& categoryData) const;

    // --- tests ---
    bool HasUnlocked(const std::string& clientID) const;
    bool IsClientIDValid(const std::string& clientID) const;
    bool IsVideoReward(const std::string& clientID) const;
    bool IsProgressReward(const ItemPtr& itemData) const;
    bool IsProgressRewardSkipped(const ItemPtr& itemData) const;
    bool IsItemMultiEquip(const ItemPtr& itemData) const;
    bool CanAfford(const std::string& clientId, bool includeRV) const;
    bool CanAffordAnyItem(bool includeRV) const;
    bool CanAffordItemInCategory(const CategoryPtr& category, bool includeRV);
    // The category's next random unlock: its price (the saved count of random unlocks bought, kept
    // within the price list, picks it) is affordable in the default currency, and the store still has
    // a locked random-unlock item of that category. A category without prices can afford none.
    bool CanAffordRandomUnlock(const CategoryPtr& categoryData);
    // CanAffordRandomUnlock for some category of the display order.
    bool CanAffordAnyRandomUnlock();

    // --- changes ---
    // The store takes no money: the caller pays first.
    void PurchaseCustomisation(const ItemPtr& itemData, bool equip);
    // Unlocks and sends "shop_cosmetic".
    void UnlockCustomisation(const ItemPtr& itemData, bool equip);
    void UnlockCustomisationWithClientID(const std::string& clientID, bool equip);
    void SkipCustomisationWithClientID(const std::string& clientID);
    // Store-wide single, multi-equip toggle or exclusive per category; then ItemEquipped.
    void EquipCustomisation(const ItemPtr& itemData);
    void ToggleEquipped(const ItemPtr& itemData);
    void EquipCustomisationWithClientId(const std::string& clientID);
    void SetTabToUse(const CategoryPtr& data, bool force);
    // Once every progress reward has been seen, the skipped ones are offered again.
    void CheckSeenCustomisationInProgressReward();

    // --- IProgressRewardable ---
    bool HasUnlockedAllProgressRewardItems() override;
    std::shared_ptr<InventoryItemData> GetNextProgressRewardUnlock() override;
    void UnlockItemWithClientId(const std::string& clientID, bool equip) override;
    void SkipItemWithClientId(const std::string& clientID) override;

    const CategoryPtr& TabToUse() const { return m_tabToUse; }
    void TabToUse(CategoryPtr tab) { m_tabToUse = std::move(tab); }
    bool ForceTab() const { return m_forceTab; }
    const std::vector<CategoryPtr>& Categories() const { return m_categoryOrder; }
    const ItemList& Items() const { return m_itemsOrder; }
    const ItemList& ProgressRewardList() const { return m_progressRewardList; }
    const SortedItems& GetSortedItems() const { return m_sortedItems; }
    ItemInventory& Inventory() { return m_inventory; }

protected:
    void OnDestroy() override;
    void Init() override;
    void Start() override;

private:
    void GameSettingsUpdated();
    ItemList* SortedListOf(const CategoryPtr& category);

    bool m_useLocalData = true;
    std::vector<CategoryPtr> m_categoryOrder;
    ItemList m_itemsOrder;
    bool m_showDefaultItems = true;
    bool m_equipAsSingleCategory = false;
    ItemList m_progressRewardList;

    std::vector<CategoryPtr> m_rawListCategories;
    ItemList m_rawListItems;
    SortedItems m_sortedItems;
    CategoryPtr m_tabToUse;
    bool m_forceTab = false;
    ItemInventory m_inventory;
    engine::Subscription m_settingsUpdated;
};
