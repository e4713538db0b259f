#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "economy/upgrades/UpgradeRecords.h"
#include "economy/upgrades/UpgradeRemoteSettings.h"
#include "platform/engine/Asset.h"

namespace engine {
template <class T>
class TypeInfo;
}

// An upgrade's authored curves, cap, decay and display formats. Shared by everything that holds the
// asset: a change at run time (a remote override) is seen by every holder for the rest of the run and
// is never saved.
class UpgradeData : public engine::Asset {
public:
    static void Reflect(engine::TypeInfo<UpgradeData>& t);

    // The price of buying level + 1 from `level`.
    int64_t GetCost(int level) const;
    // The curve value; with `capped` an internal cap freezes it at its maxLevel's value.
    float GetValue(int level, bool capped) const;
    // An external cap reached: buying stops (an internal cap never stops buying).
    bool IsAtLevelCap(int level) const;
    std::string GetFormattedCost(int level) const;
    // The uncapped curve value, without stored decay.
    std::string GetFormattedValue(int level) const;
    bool CanDecay() const { return m_decayData.enabled; }

    // Replaces the curves, cap, decay, order and free-upgrade flag with the remote record's. The
    // record's upgrade-button counters are kept too, so a remote curve does not reset the hint
    // settings to zero (which would light the hint for every affordable upgrade).
    void ApplyRemoteSettings(const UpgradeRemoteSettings& settings);

    const std::string& GetName() const { return m_name; }
    const std::string& GetCostFormat() const { return m_costFormat; }
    const std::string& GetCostNumberFormat() const { return m_costNumberFormat; }
    const std::string& GetValueFormat() const { return m_valueFormat; }
    const std::string& GetValueNumberFormat() const { return m_valueNumberFormat; }
    const UpgradeCost& GetUpgradeCostObject() const { return m_cost; }
    const UpgradeValue& GetUpgradeValueObject() const { return m_value; }
    const UpgradeLevelCap& GetUpgradeLevelCapObject() const { return m_levelCap; }
    const UpgradeDecayData& GetDecaySettings() const { return m_decayData; }
    bool GetFreeUpgradeAfterUpgrading() const { return m_freeUpgradeAfterUpgrading; }
    int32_t GetOrder() const { return m_order; }
    int32_t GetAttemptsWhilstAvailableBeforeUpgradeHint() const {
        return m_cost.attemptsWhilstAvailableBeforeUpgradeHint;
    }
    bool GetForceUpgradeOnHint() const { return m_cost.forceUpgradeOnHint; }
    int32_t GetFreeUpgradeAfterUpgradingChance() const { return m_cost.freeUpgradeAfterUpgradingChance; }
    int32_t GetGamesPlayedThisBootBeforeAdsOffered() const {
        return m_cost.gamesPlayedThisBootBeforeAdsOffered;
    }

    void SetUpgradeCostObject(UpgradeCost cost) { m_cost = std::move(cost); }
    void SetUpgradeValueObject(UpgradeValue value) { m_value = std::move(value); }
    void SetUpgradeLevelCapObject(UpgradeLevelCap levelCap) { m_levelCap = levelCap; }
    void SetDecaySettings(UpgradeDecayData decayData) { m_decayData = decayData; }
    void SetFreeUpgradeAfterUpgrading(bool free) { m_freeUpgradeAfterUpgrading = free; }
    void SetOrder(int32_t order) { m_order = order; }

private:
    std::string m_costFormat = "${0}";
    std::string m_costNumberFormat = "#,##0";
    std::string m_valueFormat = "{0}s";
    std::string m_valueNumberFormat = "#,##0";
    std::string m_name = "override me";
    UpgradeCost m_cost;
    UpgradeValue m_value;
    UpgradeLevelCap m_levelCap;
    UpgradeDecayData m_decayData;
    bool m_freeUpgradeAfterUpgrading = false;
    // The display position of the upgrade's button; none when negative.
    int32_t m_order = -1;
};
