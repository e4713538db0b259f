// What the cosmetics answer: lookups, the next cosmetic to wear and the next one to give.
#include <algorithm>
#include <climits>

#include "core/brenlo/Brenlo.h"
#include "economy/cosmetics/CosmeticData.h"
#include "economy/cosmetics/CosmeticDataPurchasable.h"
#include "economy/cosmetics/CosmeticManager.h"
#include "economy/progressrewards/ProgressRewardManager.h"

namespace {

// Matches the object itself; clientID plays no part.
bool Holds(const CosmeticManager::CosmeticList& list, const CosmeticData* cosmetic) {
    return std::any_of(list.begin(), list.end(), [cosmetic](const auto& c) { return c.get() == cosmetic; });
}

// Gives -1 when the cosmetic is not in the list. GetNextCosmeticID counts on this, as adding 1
// then starts at the first entry.
int PositionOf(const CosmeticManager::CosmeticList& list, const CosmeticData* cosmetic) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == cosmetic) return static_cast<int>(i);
    }
    return -1;
}

// In a list of three, index 3 or -1 reads position 0. A null entry at the chosen position gives an
// empty id.
std::string IdAtOrFirst(const CosmeticManager::CosmeticList& list, int index) {
    if (list.empty()) return {};
    const size_t at = index >= 0 && static_cast<size_t>(index) < list.size() ? static_cast<size_t>(index) : 0;
    return list[at] ? list[at]->clientID : std::string();
}

}  // namespace

// Decided by membership of the authored purchasable list, so a cosmetic that got no remote price
// still counts as purchasable.
bool CosmeticManager::IsPurchasable(const std::shared_ptr<CosmeticData>& cosmetic) const {
    if (!cosmetic) return false;
    return std::any_of(m_purchasableCosmetics.begin(), m_purchasableCosmetics.end(),
                       [&cosmetic](const auto& p) { return p.get() == cosmetic.get(); });
}

// The first match in working order wins. Since an unknown id yields the default cosmetic, a result
// does not prove that the id exists; IsClientIDValid answers that.
std::shared_ptr<CosmeticData> CosmeticManager::GetCosmeticFromClientID(const std::string& clientID) {
    for (const auto& cosmetic : m_cosmetics) {
        if (cosmetic && cosmetic->clientID == clientID) return cosmetic;
    }
    return m_defaultCosmetic;
}

std::shared_ptr<CosmeticData> CosmeticManager::GetEquippedCosmetic() {
    const std::vector<std::string>& equipped = m_itemInventory.GetEquippedItems();
    if (equipped.empty()) return m_defaultCosmetic;
    // An equipped id that is no longer in the working list also ends up as the default cosmetic.
    return GetCosmeticFromClientID(equipped.front());
}

// Unlocked cosmetics come in working order, then the always-available ones not yet included.
// Indexes from GetIndexBasedOnCurrentEquipped fit only a list built with the same flag.
CosmeticManager::CosmeticList CosmeticManager::GetAllCosmeticsInGame(bool onlyIncludeUnlocked) {
    if (!onlyIncludeUnlocked) return m_cosmetics;
    CosmeticList list;
    for (const auto& cosmetic : m_cosmetics) {
        if (cosmetic && m_itemInventory.HasUnlockedItem(cosmetic->clientID)) list.push_back(cosmetic);
    }
    // The always-available cosmetics count as unlocked.
    for (const auto& cosmetic : m_alwaysAvailableCosmetics) {
        if (cosmetic && !Holds(list, cosmetic.get())) list.push_back(cosmetic);
    }
    return list;
}

// Differs from GetAllCosmeticsInGame when filtering: skipped cosmetics are kept, and the
// always-available ones are not added unless they are unlocked or skipped.
CosmeticManager::CosmeticList CosmeticManager::GetAllSkippableCosmeticsInGame(bool onlyIncludeUnlocked) {
    if (!onlyIncludeUnlocked) return m_cosmetics;
    CosmeticList list;
    for (const auto& cosmetic : m_cosmetics) {
        if (cosmetic && (m_itemInventory.HasUnlockedItem(cosmetic->clientID) ||
                         m_itemInventory.HasSkippedItem(cosmetic->clientID)))
            list.push_back(cosmetic);
    }
    return list;
}

int CosmeticManager::GetIndexBasedOnCurrentEquipped(bool onlyIncludeUnlocked) {
    const auto equipped = GetEquippedCosmetic();
    return PositionOf(GetAllCosmeticsInGame(onlyIncludeUnlocked), equipped.get());
}

int CosmeticManager::GetIndexBasedOnSkippableEquipped(bool onlyIncludeUnlocked) {
    const auto equipped = GetEquippedCosmetic();
    return PositionOf(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), equipped.get());
}

std::string CosmeticManager::ClientIDFromUnlockedIndex(int index, bool onlyIncludeUnlocked) {
    return IdAtOrFirst(GetAllCosmeticsInGame(onlyIncludeUnlocked), index);
}

std::string CosmeticManager::ClientIDFromUnlockedSkipIndex(int index, bool onlyIncludeUnlocked) {
    return IdAtOrFirst(GetAllSkippableCosmeticsInGame(onlyIncludeUnlocked), index);
}

std::string CosmeticManager::GetNextCosmeticID() {
    const int current = GetIndexBasedOnCurrentEquipped(true);
    int next = current + 1;
    // This compares with the whole working list, while the position is in the unlocked one, so the
    // wrap often happens later. With 5 cosmetics, 2 of them unlocked and the second equipped, next
    // is 2 and passes here; IdAtOrFirst then finds it outside the 2 entries and takes the first.
    if (next > static_cast<int>(m_cosmetics.size()) - 1) next = 0;
    return ClientIDFromUnlockedIndex(next, true);
}

std::shared_ptr<CosmeticData> CosmeticManager::GetNextCosmetic() {
    return GetCosmeticFromClientID(GetNextCosmeticID());
}

std::shared_ptr<CosmeticData> CosmeticManager::GetNextSkippableCosmetic() {
    return GetCosmeticFromClientID(GetNextCosmeticID());
}

// Returns the first cosmetic from the start position that is free to give. If there is none, the
// last one examined gets a second chance below.
std::shared_ptr<CosmeticData> CosmeticManager::GetNextUnlock(bool ignoreAnyItemWithProgress) {
    if (m_cosmetics.empty()) return nullptr;
    int start = Brenlo::GetInt(COSMETIC_UNLOCK_INDEX, 0);
    // A saved start outside the list searches the whole list.
    if (start < 0 || static_cast<size_t>(start) >= m_cosmetics.size()) start = 0;
    std::shared_ptr<CosmeticData> last;
    bool lastUnlocked = false;
    for (size_t i = static_cast<size_t>(start); i < m_cosmetics.size(); ++i) {
        const auto& cosmetic = m_cosmetics[i];
        if (!cosmetic) continue;
        bool unlocked = m_itemInventory.HasUnlockedItem(cosmetic->clientID);
        bool skipped = m_itemInventory.HasSkippedItem(cosmetic->clientID);
        if (ignoreAnyItemWithProgress &&
            Brenlo::GetFloat(ProgressRewardManager::CURRENT_PROGRESS, 0.0f, cosmetic->clientID) > 0.0f) {
            // Both flags are set on purpose. Marked only as skipped, a cosmetic with progress
            // could still be returned by the fallback after the loop.
            unlocked = true;
            skipped = true;
        }
        if (!unlocked && !skipped && !IsPurchasable(cosmetic)) return cosmetic;
        last = cosmetic;
        lastUnlocked = unlocked;
    }
    // Reached when nothing was free, so the last cosmetic is unlocked, skipped or purchasable.
    // Only a skipped one is offered again: with a unlocked and b skipped, b is returned.
    if (!last || lastUnlocked || IsPurchasable(last)) return nullptr;
    return last;
}

int CosmeticManager::NumberOfUnlocks() {
    // The cap keeps the count within the working list: 7 unlocked items with a list of 5 gives 5.
    return std::min(m_itemInventory.NumberOfItemsUnlocked(), static_cast<int>(m_cosmetics.size()));
}

int CosmeticManager::NumberOfCosmetics() const {
    // Counts one less than the list holds, but at least 1: 6 entries give 5, and 1 or 0 entries
    // give 1. The signed type matters, because an unsigned 0 minus 1 would wrap to a huge number.
    const long long count = static_cast<long long>(m_cosmetics.size()) - 1;
    return static_cast<int>(std::clamp<long long>(count, 1, INT_MAX));
}

// Has no fallback to the default cosmetic, so it is the strict test that unlocking and skipping
// use.
bool CosmeticManager::IsClientIDValid(const std::string& clientID) const {
    if (clientID.empty()) return false;
    return std::any_of(m_cosmetics.begin(), m_cosmetics.end(),
                       [&clientID](const auto& c) { return c && c->clientID == clientID; });
}

// An unknown id is judged as the default cosmetic, so the null case arises only when no default is
// set.
bool CosmeticManager::IsPurchasableOrNull(const std::string& clientID) {
    const auto cosmetic = GetCosmeticFromClientID(clientID);
    return !cosmetic || IsPurchasable(cosmetic);
}

bool CosmeticManager::HasUnlockedCosmetic(const std::string& clientID) const {
    return m_itemInventory.HasUnlockedItem(clientID);
}

bool CosmeticManager::HasSkippedCosmetic(const std::string& clientID) const {
    return m_itemInventory.HasSkippedItem(clientID);
}

bool CosmeticManager::HasUnlockedAllItemsInCosmeticOrder() {
    // Purchasable cosmetics and null entries do not hold back the answer, but a skipped cosmetic
    // does. An empty list counts as complete.
    return std::all_of(m_cosmetics.begin(), m_cosmetics.end(), [this](const auto& cosmetic) {
        return !cosmetic || m_itemInventory.HasUnlockedItem(cosmetic->clientID) || IsPurchasable(cosmetic);
    });
}
