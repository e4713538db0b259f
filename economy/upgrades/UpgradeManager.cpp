/*
 * Turns an upgrade's name into an index through Find and uses it in three parallel lists: levels,
 * data and hint flags. Register fills the lists, so it must run before a name is queried; prices,
 * values and texts then come from the UpgradeData at that index, fed with the stored level or the
 * one asked for. Upgrade raises a level, stores it, tells the listeners and then reports to
 * analytics. The decay amount is not cached here: GetValue and TryDecay read it from Brenlo on
 * each call.
 */
#include "economy/upgrades/UpgradeManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/brenlo/Brenlo.h"
#include "core/facade/Umbrella.h"
#include "economy/bank/BaseBank.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "settings/analytics/GenericEvent.h"

void UpgradeManager::Reflect(engine::TypeInfo<UpgradeManager>&) {}

// The new index equals the length of the three lists before the pushes, so they must grow
// together. Both early returns come before anything is changed.
void UpgradeManager::Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData,
                              int defaultLevel) {
    if (!upgradeData) {
        engine::Log::Error("UpgradeManager: upgrade \"" + name + "\" has no data; not registered");
        return;
    }
    if (m_upgradeIndex.count(name) != 0) {
        engine::Log::Warning("UpgradeManager: upgrade \"" + name +
                             "\" is already registered; the first registration stays");
        return;
    }
    m_upgradeIndex[name] = m_nUpgrades;
    m_upgradeLevel.push_back(Brenlo::GetInt(UPGRADE_MANAGER_UPGRADE, defaultLevel, name));
    m_upgradeData.push_back(std::move(upgradeData));
    m_hintsActive.push_back(false);
    ++m_nUpgrades;
}

void UpgradeManager::Register(const std::string& name, std::shared_ptr<UpgradeData> upgradeData,
                              const UpgradeRemoteSettings& settings, int defaultLevel) {
    // A second registration changes nothing, its data included.
    if (upgradeData && m_upgradeIndex.count(name) == 0) upgradeData->ApplyRemoteSettings(settings);
    // Missing data is passed on too, so that the plain overload logs it. The pointer is moved only
    // here, after the settings were written through it.
    Register(name, std::move(upgradeData), defaultLevel);
}

void UpgradeManager::UpdateUpgrade(const std::string& name, const UpgradeRemoteSettings& settings) {
    const int index = Find(name, "UpdateUpgrade");
    if (index < 0) return;
    m_upgradeData[static_cast<size_t>(index)]->ApplyRemoteSettings(settings);
}

bool UpgradeManager::IsRegistered(const std::string& upgradeName) const {
    return m_upgradeIndex.count(upgradeName) != 0;
}

// The insert reports true only for a name new to the set, so the one logged line names the
// operation that met it first: GetCost and then GetLevel on the same unknown name logs just
// GetCost. Callers must test for a negative result before indexing.
int UpgradeManager::Find(const std::string& upgradeName, const char* operation) {
    const auto found = m_upgradeIndex.find(upgradeName);
    if (found != m_upgradeIndex.end()) return found->second;
    if (m_reportedUnknown.insert(upgradeName).second) {
        engine::Log::Error(std::string("UpgradeManager.") + operation + ": no upgrade \"" + upgradeName +
                           "\" is registered; answering 0");
    }
    return -1;
}

// The index must come from a successful Find, as it is not checked here. With a stored level of 4,
// passing -1 gives 4, while 0 gives 0.
int UpgradeManager::ResolveLevel(int index, int level) const {
    return level < 0 ? m_upgradeLevel[static_cast<size_t>(index)] : level;
}

int UpgradeManager::GetLevel(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetLevel");
    return index < 0 ? 0 : m_upgradeLevel[static_cast<size_t>(index)];
}

int64_t UpgradeManager::GetCost(const std::string& upgradeName, int level) {
    const int index = Find(upgradeName, "GetCost");
    if (index < 0) return 0;
    return m_upgradeData[static_cast<size_t>(index)]->GetCost(ResolveLevel(index, level));
}

float UpgradeManager::GetValue(const std::string& upgradeName, int level) {
    const int index = Find(upgradeName, "GetValue");
    if (index < 0) return 0.0f;
    const UpgradeData& data = *m_upgradeData[static_cast<size_t>(index)];
    float value = data.GetValue(ResolveLevel(index, level), true);
    // The bounds apply even when no decay is stored. With bounds 8 to 12, a curve value of 10 less
    // a stored 4 gives 6 and returns 8; a curve value of 15 with nothing stored returns 12. When
    // decay is disabled, a stored amount is ignored.
    if (data.CanDecay()) {
        const UpgradeDecayData& decay = data.GetDecaySettings();
        value -= Brenlo::GetFloat(UPGRADE_DECAY, 0.0f, upgradeName);
        if (value < decay.minValue) {
            value = decay.minValue;
        } else if (value > decay.maxValue) {
            value = decay.maxValue;
        }
    }
    return value;
}

std::string UpgradeManager::GetCostFormatted(const std::string& upgradeName, int level) {
    const int index = Find(upgradeName, "GetCostFormatted");
    if (index < 0) return "0";
    return m_upgradeData[static_cast<size_t>(index)]->GetFormattedCost(ResolveLevel(index, level));
}

std::string UpgradeManager::GetValueFormatted(const std::string& upgradeName, int level) {
    const int index = Find(upgradeName, "GetValueFormatted");
    if (index < 0) return "0";
    return m_upgradeData[static_cast<size_t>(index)]->GetFormattedValue(ResolveLevel(index, level));
}

bool UpgradeManager::IsAtLevelCap(const std::string& upgradeName) {
    const int index = Find(upgradeName, "IsAtLevelCap");
    if (index < 0) return false;
    return m_upgradeData[static_cast<size_t>(index)]->IsAtLevelCap(
        m_upgradeLevel[static_cast<size_t>(index)]);
}

// The price is taken before the level rises, because GetCost prices the step out of the given
// level: going from 3 to 4 costs GetCost(3).
void UpgradeManager::Upgrade(const std::string& upgradeName, bool videoReward,
                             const std::string& currencyId) {
    const int index = Find(upgradeName, "Upgrade");
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    // Only the low 32 bits of the price travel on, as the event's integer parameters hold.
    const int32_t cost = static_cast<int32_t>(m_upgradeData[i]->GetCost(m_upgradeLevel[i]));
    // Tested before the increment, as stepping past the largest signed value would be undefined
    // behaviour.
    if (m_upgradeLevel[i] == std::numeric_limits<int32_t>::max()) {
        engine::Log::Error("UpgradeManager.Upgrade: \"" + upgradeName +
                           "\" is at the highest level there is");
        return;
    }
    const int32_t level = ++m_upgradeLevel[i];
    Brenlo::SetInt(UPGRADE_MANAGER_UPGRADE, level, upgradeName);
    // Sent after the level is raised and stored, so a listener that asks for the level or cost
    // gets the new one. GetLastUpgradeType still names the previous purchase at this point.
    UpgradeUpgraded.Send(upgradeName);

    // Reporting is optional: without analytics the upgrade still stands, and without a bank the
    // balance goes out as 0. The balance is read after the listeners ran.
    if (BNCore::AnalyticsAccess* analytics = BNCore::Umbrella::Instance().Analytics()) {
        BaseBank* bank = BaseBank::Instance();
        const int64_t balance = bank ? bank->Money(currencyId) : 0;
        auto event = std::make_shared<BNAnalytics::GenericEvent>(UPGRADES_EVENT);
        event->SetStringParam(0, upgradeName);
        event->SetStringParam(1, upgradeName);
        event->SetStringParam(2, videoReward ? "reward" : "currency");
        event->SetIntParam(0, level);
        event->SetIntParam(1, cost);
        // Narrowed like the price: a balance of 4294967301 is sent as 5.
        event->SetIntParam(2, static_cast<int32_t>(balance));
        const int key = analytics->AddEventWithKey(event);
        analytics->CloseEventWithKey<BNAnalytics::GenericEvent>(key);
    }
    m_lastUpgrade = upgradeName;
}

void UpgradeManager::TryDecay(const std::string& upgradeName) {
    const int index = Find(upgradeName, "TryDecay");
    if (index < 0) return;
    const size_t i = static_cast<size_t>(index);
    const UpgradeData& data = *m_upgradeData[i];
    if (!data.CanDecay()) return;
    const float value = data.GetValue(m_upgradeLevel[i], true);
    const float decayed = Brenlo::GetFloat(UPGRADE_DECAY, 0.0f, upgradeName);
    // The test uses the value before the step, so the last step may pass the minimum. With value
    // 10, minimum 5 and decay 2, the stored amount goes 2, 4, 6 and stops, as 10 - 6 is not above
    // 5; GetValue then raises the resulting 4 to 5.
    if (value - decayed > data.GetDecaySettings().minValue) {
        Brenlo::SetFloat(UPGRADE_DECAY, decayed + data.GetDecaySettings().decay, upgradeName);
        Brenlo::Save();
    }
}

// The flag is kept in memory only and starts false at registration, so a newly registered upgrade
// makes AreAllHintsActive false until its hint is set.
void UpgradeManager::SetUpgradeHintActive(const std::string& upgradeName, bool active) {
    const int index = Find(upgradeName, "SetUpgradeHintActive");
    if (index >= 0) m_hintsActive[static_cast<size_t>(index)] = active;
}

bool UpgradeManager::AreAllHintsActive() const {
    return std::all_of(m_hintsActive.begin(), m_hintsActive.end(), [](bool active) { return active; });
}

std::string UpgradeManager::GetName(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetName");
    return index < 0 ? std::string() : m_upgradeData[static_cast<size_t>(index)]->GetName();
}

int32_t UpgradeManager::GetOrder(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetOrder");
    return index < 0 ? -1 : m_upgradeData[static_cast<size_t>(index)]->GetOrder();
}

int32_t UpgradeManager::GetAttemptsWhilstAvailableBeforeUpgradeHint(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetAttemptsWhilstAvailableBeforeUpgradeHint");
    return index < 0
               ? -1
               : m_upgradeData[static_cast<size_t>(index)]->GetAttemptsWhilstAvailableBeforeUpgradeHint();
}

bool UpgradeManager::GetForceUpdateOnHint(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetForceUpdateOnHint");
    return index >= 0 && m_upgradeData[static_cast<size_t>(index)]->GetForceUpgradeOnHint();
}

int32_t UpgradeManager::GetFreeUpgradeAfterUpgradingChance(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetFreeUpgradeAfterUpgradingChance");
    return index < 0 ? 0 : m_upgradeData[static_cast<size_t>(index)]->GetFreeUpgradeAfterUpgradingChance();
}

int32_t UpgradeManager::GetGamesPlayedThisBootForVideoReward(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetGamesPlayedThisBootForVideoReward");
    return index < 0 ? 0
                     : m_upgradeData[static_cast<size_t>(index)]->GetGamesPlayedThisBootBeforeAdsOffered();
}

bool UpgradeManager::GetFreeUpgradeAfterUpgrading(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetFreeUpgradeAfterUpgrading");
    return index >= 0 && m_upgradeData[static_cast<size_t>(index)]->GetFreeUpgradeAfterUpgrading();
}

std::shared_ptr<UpgradeData> UpgradeManager::GetUpgradeData(const std::string& upgradeName) {
    const int index = Find(upgradeName, "GetUpgradeData");
    return index < 0 ? nullptr : m_upgradeData[static_cast<size_t>(index)];
}

// Another type leaves the record alone: if a second upgrade was bought after the one whose reward
// was used, the second stays recorded.
void UpgradeManager::LastUpgradePurchasedForVideo(const std::string& type) {
    if (m_lastUpgrade == type) m_lastUpgrade.clear();
}
