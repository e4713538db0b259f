#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "economy/inventory/ItemInventory.h"
#include "economy/progressrewards/IProgressRewardable.h"
#include "platform/engine/Event.h"

class CosmeticData;
class CosmeticDataPurchasable;
class InventoryItemData;

namespace engine {
template <class T>
class TypeInfo;
}

// The cosmetics: an ordered working list of looks on an item inventory in which one look at a time
// is equipped. The unlock order and the prices of the purchasable looks come from the remote
// settings. It answers what to unlock next, cycles the equipped look through the unlocked ones, and
// is the default source of progress-reward items and the prize box's top prize.
class CosmeticManager : public BNCore::MonoSingleton<CosmeticManager>, public IProgressRewardable {
public:
    using CosmeticList = std::vector<std::shared_ptr<CosmeticData>>;

    static constexpr const char* COSMETIC_UNLOCK_INDEX = "cosmetic_unlock_index";

    static void Reflect(engine::TypeInfo<CosmeticManager>& t);

    // --- set-up and settings ---
    // Rebuilds the working list from the remote cosmetic settings; nothing without them.
    virtual void GameSettingsReceived();
    // The working list: the cosmetics named by `unlockOrder` (each once, unknown ids passed over),
    // then the always-available ones, then the unlocked cosmetics the order left out.
    void SetupCosmetics(const std::vector<std::string>& unlockOrder);
    // Prices the purchasable cosmetics named by `purchasableOrder` with the price at each one's
    // position in the authored list (clamped to 0 or more) and appends them to the working list; one
    // without a price at its position is left out.
    void SetupPurchasableCosmetics(const std::vector<std::string>& purchasableOrder,
                                   const std::vector<int32_t>& prices);
    void AddUnlockedItems();

    // --- queries ---
    // The first equipped cosmetic; the default cosmetic when nothing is equipped.
    std::shared_ptr<CosmeticData> GetEquippedCosmetic();
    // The default cosmetic for an id of no cosmetic of the working list.
    std::shared_ptr<CosmeticData> GetCosmeticFromClientID(const std::string& clientID);
    // The next unlocked cosmetic after the equipped one, wrapping to the first.
    std::string GetNextCosmeticID();
    std::shared_ptr<CosmeticData> GetNextCosmetic();
    std::shared_ptr<CosmeticData> GetNextSkippableCosmetic();
    // The next cosmetic to give: neither unlocked, skipped nor purchasable, searched from the saved
    // start position; with `ignoreAnyItemWithProgress` one with progress-reward progress counts as
    // taken. None when only unlocked or purchasable ones remain.
    std::shared_ptr<CosmeticData> GetNextUnlock(bool ignoreAnyItemWithProgress);
    const CosmeticList& GetAllCosmetics() const { return m_cosmetics; }
    CosmeticList GetAllCosmeticsInGame(bool onlyIncludeUnlocked);
    CosmeticList GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked);
    int GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked);
    int GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked);
    // Position 0 for an index outside the list; empty for an empty list.
    std::string ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked);
    std::string ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked);
    int NumberOfUnlocks();
    int NumberOfCosmetics() const;
    bool IsClientIDValid(const std::string& clientID) const;
    bool IsPurchasableOrNull(const std::string& clientID);
    bool HasUnlockedCosmetic(const std::string& clientID) const;
    bool HasSkippedCosmetic(const std::string& clientID) const;
    bool HasUnlockedAllItemsInCosmeticOrder();

    // --- changes ---
    // Unequips all, then equips `clientID`.
    void EquipCosmetic(const std::string& clientID);
    void CycleForwardsThroughCosmetics();
    // Unlocks and equips (whatever `equip` says), then resets the skipped ones once all were seen.
    void UnlockCosmeticWithClientID(const std::string& clientID, bool equip);
    void SkipCosmeticWithClientID(const std::string& clientID);
    void LockCosmeticWithClientId(const std::string& clientID);
    // Once every cosmetic of the working list has been seen, the skipped ones are offered again.
    void CheckSeenCosmetics();

    // --- IProgressRewardable ---
    bool HasUnlockedAllProgressRewardItems() override;
    std::shared_ptr<InventoryItemData> GetNextProgressRewardUnlock() override;
    void UnlockItemWithClientId(const std::string& clientID, bool equip) override;
    void SkipItemWithClientId(const std::string& clientID) override;

    ItemInventory& Inventory() { return m_itemInventory; }
    const std::shared_ptr<CosmeticData>& DefaultCosmetic() const { return m_defaultCosmetic; }

protected:
    void OnDestroy() override;
    void Init() override;

private:
    bool IsPurchasable(const std::shared_ptr<CosmeticData>& cosmetic) const;

    std::string m_subKey;
    CosmeticList m_cosmetics;
    CosmeticList m_allCosmetics;
    std::vector<std::shared_ptr<CosmeticDataPurchasable>> m_purchasableCosmetics;
    std::shared_ptr<CosmeticData> m_defaultCosmetic;
    CosmeticList m_alwaysAvailableCosmetics;
    ItemInventory m_itemInventory;
    engine::Subscription m_settingsUpdated;
};
