/*
 * Binds the keys of an upgrade record and of the four record types nested in it. Each class has
 * its own table, so keys such as initialValue, maxValue and decay can recur without clashing. The
 * outer table reaches the nested records through shared pointers, and ToUpgradeMirror later copies
 * a filled record into a plain struct.
 */
#include "settings/remote/UpgradeSettings.h"

namespace BNGameSettings {

void GameSettings::UpgradeSettings::AddMappings(BNServer::MappingBuilder<UpgradeSettings>& m) {
    using S = UpgradeSettings;
    // The four nested members are null by default, and ToUpgradeMirror takes null as absent.
    // Binding a key here does not carry it into the mirror: minTimeAway and maxTimeAway are bound
    // but not copied there.
    m.AddMapping("cost", &S::cost)
        .AddMapping("value", &S::value)
        .AddMapping("levelCapSettings", &S::levelCapSettings)
        .AddMapping("minTimeAway", &S::minTimeAway)
        .AddMapping("maxTimeAway", &S::maxTimeAway)
        .AddMapping("freeUpgradeAfterUpgrading", &S::freeUpgradeAfterUpgrading)
        .AddMapping("order", &S::order)
        .AddMapping("decaySettings", &S::decaySettings);
}

void GameSettings::UpgradeSettings::Cost::AddMappings(BNServer::MappingBuilder<Cost>& m) {
    // The initial value is a 64-bit integer while increaseValue is a float, so a starting cost of
    // 2.5 cannot be held but a step of 2.5 can. ToUpgradeMirror leaves out the
    // unaffordable-upgrades count, the ad location and adPersistsWhenIgnored.
    m.AddMapping("exponential", &Cost::exponential)
        .AddMapping("quadratic", &Cost::quadratic)
        .AddMapping("initialValue", &Cost::initialValue)
        .AddMapping("increaseValue", &Cost::increaseValue)
        .AddMapping("numberOfUpgradesUnaffordableBeforeFreeOffer",
                    &Cost::numberOfUpgradesUnaffordableBeforeFreeOffer)
        .AddMapping("videoRewardAdLocation", &Cost::videoRewardAdLocation)
        .AddMapping("gamesPlayedThisBootBeforeAdsOffered", &Cost::gamesPlayedThisBootBeforeAdsOffered)
        .AddMapping("adPersistsWhenIgnored", &Cost::adPersistsWhenIgnored)
        .AddMapping("attemptsWhilstAvailableBeforeUpgradeHint",
                    &Cost::attemptsWhilstAvailableBeforeUpgradeHint)
        .AddMapping("forceUpgradeOnHint", &Cost::forceUpgradeOnHint)
        .AddMapping("freeUpgradeAfterUpgradingChance", &Cost::freeUpgradeAfterUpgradingChance);
}

void GameSettings::UpgradeSettings::Value::AddMappings(BNServer::MappingBuilder<Value>& m) {
    // Here initialValue is a float, unlike the one in Cost, and maxValue starts at -1, not 0.
    m.AddMapping("exponential", &Value::exponential)
        .AddMapping("quadratic", &Value::quadratic)
        .AddMapping("initialValue", &Value::initialValue)
        .AddMapping("increaseValue", &Value::increaseValue)
        .AddMapping("maxValue", &Value::maxValue)
        .AddMapping("decay", &Value::decay);
}

// Shares the keys maxValue and decay with Value, but these are separate fields, and this maxValue
// starts at 0.
void GameSettings::UpgradeSettings::DecaySettings::AddMappings(BNServer::MappingBuilder<DecaySettings>& m) {
    m.AddMapping("minValue", &DecaySettings::minValue)
        .AddMapping("maxValue", &DecaySettings::maxValue)
        .AddMapping("decay", &DecaySettings::decay)
        .AddMapping("enabled", &DecaySettings::enabled);
}

void GameSettings::UpgradeSettings::LevelCapSettings::AddMappings(
    BNServer::MappingBuilder<LevelCapSettings>& m) {
    // Neither flag is derived from the other, and both are copied to the mirror as they are.
    m.AddMapping("isCapped", &LevelCapSettings::isCapped)
        .AddMapping("cappedInternal", &LevelCapSettings::cappedInternal)
        .AddMapping("maxLevel", &LevelCapSettings::maxLevel);
}

}  // namespace BNGameSettings
