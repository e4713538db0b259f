// Set-up, settings and changes of the cosmetics; the queries are in CosmeticManagerQueries.cpp.
#include "economy/cosmetics/CosmeticManager.h"

#include <algorithm>

#include "core/brenlo/Brenlo.h"
#include "core/splash/GameSettingsEvents.h"
#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticDataPurchasable.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "settings/remote/CosmeticSettings.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/GameplaySettings.h"

namespace {

// Compares by object, not by clientID, so two different cosmetics that share an id can both be in
// one list.
bool Holds(const CosmeticManager::CosmeticList& list, const CosmeticData* cosmetic) {
    return std::any_of(list.begin(), list.end(), [cosmetic](const auto& c) { return c.get() == cosmetic; });
}

}  // namespace

void CosmeticManager::Reflect(engine::TypeInfo<CosmeticManager>& t) {
    // m_allCosmetics is not listed, because Init fills it from the authored m_cosmetics.
    t.Field("m_subKey", &CosmeticManager::m_subKey)
        .Field("m_cosmetics", &CosmeticManager::m_cosmetics)
        .Field("m_purchasableCosmetics", &CosmeticManager::m_purchasableCosmetics)
        .Field("m_defaultCosmetic", &CosmeticManager::m_defaultCosmetic)
        .Field("m_alwaysAvailableCosmetics", &CosmeticManager::m_alwaysAvailableCosmetics);
}

void CosmeticManager::Init() {
    // The subscription belongs to this component, so the handler never outlives it.
    m_settingsUpdated =
        BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe([this] { GameSettingsReceived(); });
    // Keeps a copy of the authored list before SetupCosmetics replaces m_cosmetics. Later settings
    // updates pick from this copy, so a cosmetic dropped by one order can return with the next.
    m_allCosmetics = m_cosmetics;
    // Has to come before the settings are applied, because AddUnlockedItems asks the inventory
    // which cosmetics are unlocked.
    m_itemInventory.ConfigureSystem(std::shared_ptr<InventoryItemData>(m_defaultCosmetic), m_subKey);
    // Picks up settings that are already there. If there are none yet, the call returns early and
    // the authored order stands until the event fires.
    GameSettingsReceived();
}

void CosmeticManager::OnDestroy() {
    // Swaps in an empty subscription before the base class tears down, so a settings update can no
    // longer reach this object.
    m_settingsUpdated = engine::Subscription();
    MonoSingleton<CosmeticManager>::OnDestroy();
}

// The two steps depend on their order: SetupCosmetics replaces the working list and
// SetupPurchasableCosmetics appends to it, so the other way round the purchasable cosmetics would
// be lost. Each step is skipped when its remote lists are absent, which leaves that part of the
// working list as it was.
void CosmeticManager::GameSettingsReceived() {
    BNGameSettings::GameSettings* settings = Brenlo::GetGameSettings();
    if (!settings || !settings->gameplaySettings || !settings->gameplaySettings->cosmeticSettings) return;
    const auto& cosmetics = *settings->gameplaySettings->cosmeticSettings;
    if (cosmetics.cosmeticUnlockOrder) SetupCosmetics(*cosmetics.cosmeticUnlockOrder);
    if (cosmetics.cosmeticPurchasablePriceOrder && cosmetics.cosmeticPurchasableOrder)
        SetupPurchasableCosmetics(*cosmetics.cosmeticPurchasableOrder,
                                  *cosmetics.cosmeticPurchasablePriceOrder);
}

// With authored a, b, c, always-available d and the order "b", "x", "a", the result is b, a, d,
// followed by c only if the player has unlocked it.
void CosmeticManager::SetupCosmetics(const std::vector<std::string>& unlockOrder) {
    CosmeticList ordered;
    for (const std::string& id : unlockOrder) {
        // Searches the authored copy, since an earlier update may have shortened m_cosmetics.
        for (const auto& cosmetic : m_allCosmetics) {
            if (cosmetic && cosmetic->clientID == id && !Holds(ordered, cosmetic.get()))
                ordered.push_back(cosmetic);
        }
    }
    for (const auto& cosmetic : m_alwaysAvailableCosmetics) {
        if (cosmetic && !Holds(ordered, cosmetic.get())) ordered.push_back(cosmetic);
    }
    m_cosmetics = std::move(ordered);
    AddUnlockedItems();
}

// Appends at the end, in authored order. Without this, a look the player owns would vanish from
// cycling and from lookup by id once the remote order stopped naming it.
void CosmeticManager::AddUnlockedItems() {
    for (const auto& cosmetic : m_allCosmetics) {
        if (cosmetic && m_itemInventory.HasUnlockedItem(cosmetic->clientID) &&
            !Holds(m_cosmetics, cosmetic.get()))
            m_cosmetics.push_back(cosmetic);
    }
}

// The two lists are read differently: purchasableOrder sets the order of appending, while prices
// follows the authored positions. With authored p, q, r, the order "r", "p" and prices 5, 10, r
// sits at position 2 and has no price, so only p is added, at 5.
void CosmeticManager::SetupPurchasableCosmetics(const std::vector<std::string>& purchasableOrder,
                                                const std::vector<int32_t>& prices) {
    std::vector<std::shared_ptr<CosmeticDataPurchasable>> collected;
    for (const std::string& id : purchasableOrder) {
        for (size_t j = 0; j < m_purchasableCosmetics.size(); ++j) {
            const auto& cosmetic = m_purchasableCosmetics[j];
            if (!cosmetic || cosmetic->clientID != id) continue;
            if (std::find(collected.begin(), collected.end(), cosmetic) != collected.end()) continue;
            // The price sits at the cosmetic's authored position; a shorter remote list leaves the
            // cosmetic unpriced, so it is not offered at all.
            if (j >= prices.size()) continue;
            // A negative price would pay the player for buying.
            cosmetic->price = std::max<int32_t>(0, prices[j]);
            collected.push_back(cosmetic);
        }
    }
    // A cosmetic may still be in the working list from an earlier update that did not rebuild it.
    // Its price was refreshed above, so only the second entry is avoided.
    for (const auto& cosmetic : collected) {
        if (!Holds(m_cosmetics, cosmetic.get())) m_cosmetics.push_back(cosmetic);
    }
}

// Clearing first keeps the rule of one equipped look at a time, which GetEquippedCosmetic relies
// on when it reads just the first entry.
void CosmeticManager::EquipCosmetic(const std::string& clientID) {
    m_itemInventory.UnEquipAll();
    m_itemInventory.Equip(clientID);
}

void CosmeticManager::CycleForwardsThroughCosmetics() {
    // The next id is worked out from the equipped look before EquipCosmetic clears it.
    EquipCosmetic(GetNextCosmeticID());
}

void CosmeticManager::UnlockCosmeticWithClientID(const std::string& clientID, bool /*equip*/) {
    // The id must belong to the current working list. An empty or unlisted id is logged and
    // changes nothing.
    if (!IsClientIDValid(clientID)) {
        engine::Log::Error(clientID + "  is not a valid unlock id");
        return;
    }
    m_itemInventory.UnlockItem(clientID);
    // An unlocked cosmetic is always worn at once, whatever the caller asked.
    EquipCosmetic(clientID);
    // Comes last, so that the check sees the inventory with this unlock already made.
    CheckSeenCosmetics();
}

void CosmeticManager::SkipCosmeticWithClientID(const std::string& clientID) {
    if (!IsClientIDValid(clientID)) {
        engine::Log::Error(clientID + "  is not a valid client id to skip");
        return;
    }
    m_itemInventory.SkipItemWithClientID(clientID);
    CheckSeenCosmetics();
}

void CosmeticManager::LockCosmeticWithClientId(const std::string& clientID) {
    m_itemInventory.LockItemWithClientId(clientID);
}

void CosmeticManager::CheckSeenCosmetics() {
    // Each id is collected once, because the seen count is compared with the number of ids. Two
    // cosmetics sharing "a" plus one "b" need two seen ids, not three.
    std::vector<std::string> ids;
    for (const auto& cosmetic : m_cosmetics) {
        if (cosmetic && std::find(ids.begin(), ids.end(), cosmetic->clientID) == ids.end())
            ids.push_back(cosmetic->clientID);
    }
    // Nothing is reset while even one id is unseen: 2 seen out of 3 returns here. An empty list
    // also returns, as it would otherwise count as fully seen.
    if (ids.empty() || m_itemInventory.CountSeenAmong(ids) < static_cast<int>(ids.size())) return;
    // Has to run before ClearSkippedItems, since the skipped marks decide which ids become unseen
    // again. Ids that were never skipped stay seen.
    for (const std::string& id : ids) {
        if (m_itemInventory.HasSkippedItem(id)) m_itemInventory.RemoveFromSeenItems(id);
    }
    m_itemInventory.ClearSkippedItems();
}

bool CosmeticManager::HasUnlockedAllProgressRewardItems() {
    return HasUnlockedAllItemsInCosmeticOrder();
}

std::shared_ptr<InventoryItemData> CosmeticManager::GetNextProgressRewardUnlock() {
    // Passing false lets a cosmetic that already has progress be returned, so a reward that is
    // partly earned can still be the next one.
    return GetNextUnlock(false);
}

void CosmeticManager::UnlockItemWithClientId(const std::string& clientID, bool /*equip*/) {
    UnlockCosmeticWithClientID(clientID, false);
}

void CosmeticManager::SkipItemWithClientId(const std::string& clientID) {
    SkipCosmeticWithClientID(clientID);
}
