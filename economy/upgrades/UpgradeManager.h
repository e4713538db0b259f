#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "economy/upgrades/UpgradeData.h"
#include "economy/upgrades/UpgradeRemoteSettings.h"
#include "platform/engine/Event.h"

namespace engine {
template <class T>
class TypeInfo;
}

// The registry of upgrades by name: saved levels, prices and values from each upgrade's data, hint
// flags for upgrade buttons. It never takes money: the caller pays through the bank, then calls
// Upgrade.
//
// Levels are read once, at registration; from then on the lists are the truth and every rise is
// written into the save bucket at once. A name that was never registered is a caller's error: it
// is logged (once per name) and answers level 0, price 0 and value 0.
//
// Wherever a level is taken, a negative level means the upgrade's current level.
class UpgradeManager : public BNCore::MonoSingleton<UpgradeManager> {
public:
    static constexpr const char* UPGRADE_MANAGER_UPGRADE = "upgrade_manager_upgrade";
    static constexpr const char* UPGRADE_DECAY = "upgrade_decay";
    static constexpr int MIN_TIME_AWAY = 60;
    static constexpr int MAX_TIME_AWAY = 7200;
    static constexpr int MAX_CHANCE_FREE_UPGRADE = 100;
    static constexpr const char* UPGRADES_EVENT = "upgrades";

    // Raised with the name of each upgrade that rises.
    inline static engine::Event<const std::string&> UpgradeUpgraded;
    // Raised when the offline-earnings set-up is configured.
    inline static engine::Event<> Configured;

    static void Reflect(engine::TypeInfo<UpgradeManager>& t);

    // Appends the upgrade with its saved level (`defaultLevel` when unsaved). A name already
    // registered keeps its first registration; missing data registers nothing. Both are logged.
    void Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData, int defaultLevel);
    // Overwrites `upgradeData` from the remote record first, then registers.
    void Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData,
                  const UpgradeRemoteSettings& settings, int defaultLevel);
    // Overwrites a registered upgrade's data from the remote record.
    void UpdateUpgrade(const std::string& name, const UpgradeRemoteSettings& settings);

    bool IsRegistered(const std::string& upgradeName) const;
    int GetLevel(const std::string& upgradeName);
    // The price of buying level + 1 from `level`.
    int64_t GetCost(const std::string& upgradeName, int level = -1);
    // The capped curve value, less the stored decay within the decay record's bounds.
    float GetValue(const std::string& upgradeName, int level = -1);
    std::string GetCostFormatted(const std::string& upgradeName, int level = -1);
    std::string GetValueFormatted(const std::string& upgradeName, int level = -1);
    bool IsAtLevelCap(const std::string& upgradeName);
    // Raises the level by one (even at the cap: callers test it first), saves it, raises
    // UpgradeUpgraded and reports the rise to analytics with the balance of `currencyId`.
    void Upgrade(const std::string& upgradeName, bool videoReward = false,
                 const std::string& currencyId = "");
    // One decay step, saved with every changed bucket at once, while the value is above its minimum.
    void TryDecay(const std::string& upgradeName);
    void SetUpgradeHintActive(const std::string& upgradeName, bool active);
    // True when every registered upgrade's hint is lit (also when none is registered).
    bool AreAllHintsActive() const;

    std::string GetName(const std::string& upgradeName);
    int32_t GetOrder(const std::string& upgradeName);
    int32_t GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& upgradeName);
    bool GetForceUpdateOnHint(const std::string& upgradeName);
    int32_t GetFreeUpgradeAfterUpgradingChance(const std::string& upgradeName);
    int32_t GetGamesPlayedThisBootForVideoReward(const std::string& upgradeName);
    bool GetFreeUpgradeAfterUpgrading(const std::string& upgradeName);
    std::shared_ptr<UpgradeData> GetUpgradeData(const std::string& upgradeName);

    const std::string& GetLastUpgradeType() const { return m_lastUpgrade; }
    // Forgets the last upgrade when it is `type` (its video reward was used).
    void LastUpgradePurchasedForVideo(const std::string& type);

protected:
    void Init() override {}

private:
    // The index of a registered name; -1, logged once per name, otherwise.
    int Find(const std::string& upgradeName, const char* operation);
    int ResolveLevel(int index, int level) const;

    std::map<std::string, int> m_upgradeIndex;
    std::vector<int32_t> m_upgradeLevel;
    std::vector<std::shared_ptr<UpgradeData>> m_upgradeData;
    std::vector<bool> m_hintsActive;
    int m_nUpgrades = 0;
    std::string m_lastUpgrade;
    std::set<std::string> m_reportedUnknown;

    // Offline earnings, configured by their own registration.
    std::string m_offlineEarningsKey;
    bool m_initialised = false;
    float m_minTimeAway = static_cast<float>(MIN_TIME_AWAY);
    float m_maxTimeAway = static_cast<float>(MAX_TIME_AWAY);
    bool m_hasOfflineEarnings = false;
};
