/*
 * Answers price, value and cap questions for a level the caller passes in; the current level is
 * not held here. The curve functions do the arithmetic, and the formatted variants run the
 * getters' results through a number format and then a surrounding pattern. ApplyRemoteSettings
 * swaps the records in place, so later calls use the new curves while the name and formats stay.
 */
#include "economy/upgrades/UpgradeData.h"

#include "economy/format/NumberFormat.h"
#include "economy/upgrades/UpgradeCurves.h"
#include "platform/engine/TypeInfo.h"

void UpgradeData::Reflect(engine::TypeInfo<UpgradeData>& t) {
    t.Field("m_costFormat", &UpgradeData::m_costFormat)
        .Field("m_costNumberFormat", &UpgradeData::m_costNumberFormat)
        .Field("m_valueFormat", &UpgradeData::m_valueFormat)
        .Field("m_valueNumberFormat", &UpgradeData::m_valueNumberFormat)
        .Field("m_name", &UpgradeData::m_name)
        .Field("m_cost", &UpgradeData::m_cost)
        .Field("m_value", &UpgradeData::m_value)
        .Field("m_levelCap", &UpgradeData::m_levelCap)
        .Field("m_decayData", &UpgradeData::m_decayData)
        .Field("m_freeUpgradeAfterUpgrading", &UpgradeData::m_freeUpgradeAfterUpgrading)
        .Field("m_order", &UpgradeData::m_order);
}

int64_t UpgradeData::GetCost(int level) const {
    return UpgradeCostAt(m_cost, level);
}

float UpgradeData::GetValue(int level, bool capped) const {
    return UpgradeValueAt(m_value, m_levelCap, level, capped);
}

// With an external cap at maxLevel 10, level 9 still gives false and level 10 gives true; a level
// already above the cap counts as reached too.
bool UpgradeData::IsAtLevelCap(int level) const {
    return m_levelCap.isCapped && level >= m_levelCap.maxLevel && !m_levelCap.cappedInternal;
}

// With the default formats a cost of 1500 becomes "1,500" and then "$1,500".
std::string UpgradeData::GetFormattedCost(int level) const {
    return FillPattern(m_costFormat, FormatNumber(GetCost(level), m_costNumberFormat));
}

std::string UpgradeData::GetFormattedValue(int level) const {
    return FillPattern(m_valueFormat,
                       FormatNumber(static_cast<double>(GetValue(level, false)), m_valueNumberFormat));
}

void UpgradeData::ApplyRemoteSettings(const UpgradeRemoteSettings& settings) {
    // Built from a fresh record, so manual entries of the old one are dropped. If they stayed they
    // would win over the remote curve, because UpgradeCostAt looks at them first. The value record
    // below is rebuilt for the same reason.
    UpgradeCost cost;
    cost.exponential = settings.cost.exponential;
    cost.quadratic = settings.cost.quadratic;
    cost.initialValue = settings.cost.initialValue;
    cost.increaseValue = settings.cost.increaseValue;
    cost.gamesPlayedThisBootBeforeAdsOffered = settings.cost.gamesPlayedThisBootBeforeAdsOffered;
    cost.attemptsWhilstAvailableBeforeUpgradeHint = settings.cost.attemptsWhilstAvailableBeforeUpgradeHint;
    cost.forceUpgradeOnHint = settings.cost.forceUpgradeOnHint;
    cost.freeUpgradeAfterUpgradingChance = settings.cost.freeUpgradeAfterUpgradingChance;
    m_cost = cost;

    UpgradeValue value;
    value.exponential = settings.value.exponential;
    value.quadratic = settings.value.quadratic;
    value.initialValue = settings.value.initialValue;
    value.increaseValue = settings.value.increaseValue;
    value.maxValue = settings.value.maxValue;
    value.decay = settings.value.decay;
    m_value = value;

    // Cleared first because the cap and decay settings are optional: when the remote record lacks
    // them, a cap or decay set earlier must not linger.
    m_levelCap = UpgradeLevelCap{};
    if (settings.levelCapSettings) {
        m_levelCap.isCapped = settings.levelCapSettings->isCapped;
        m_levelCap.cappedInternal = settings.levelCapSettings->cappedInternal;
        m_levelCap.maxLevel = settings.levelCapSettings->maxLevel;
    }
    m_decayData = UpgradeDecayData{};
    if (settings.decaySettings) {
        m_decayData.decay = settings.decaySettings->decay;
        m_decayData.minValue = settings.decaySettings->minValue;
        m_decayData.maxValue = settings.decaySettings->maxValue;
        m_decayData.enabled = settings.decaySettings->enabled;
    }
    m_order = settings.order;
    m_freeUpgradeAfterUpgrading = settings.freeUpgradeAfterUpgrading;
}
