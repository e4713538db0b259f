/*
 * Describes the upgrade records to the engine's reflection, pairing a string key with a pointer to
 * the member that holds the value. The four functions are independent and set no values: the
 * defaults come from the member initialisers in the header. The strings are written separately
 * from the C++ names, so renaming a member leaves its key alone, while changing a string changes
 * the key.
 */
#include "economy/upgrades/UpgradeRecords.h"

#include "platform/engine/TypeInfo.h"

void UpgradeCost::Reflect(engine::TypeInfo<UpgradeCost>& t) {
    t.Field("exponential", &UpgradeCost::exponential)
        .Field("quadratic", &UpgradeCost::quadratic)
        .Field("initialValue", &UpgradeCost::initialValue)
        .Field("increaseValue", &UpgradeCost::increaseValue)
        .Field("gamesPlayedThisBootBeforeAdsOffered", &UpgradeCost::gamesPlayedThisBootBeforeAdsOffered)
        .Field("attemptsWhilstAvailableBeforeUpgradeHint",
               &UpgradeCost::attemptsWhilstAvailableBeforeUpgradeHint)
        .Field("freeUpgradeAfterUpgradingChance", &UpgradeCost::freeUpgradeAfterUpgradingChance)
        .Field("forceUpgradeOnHint", &UpgradeCost::forceUpgradeOnHint)
        .Field("manualEntry", &UpgradeCost::manualEntry);
}

// Several keys repeat those of UpgradeCost but belong to a separate record, and the types can
// differ: initialValue is a float here and a 64-bit integer there.
void UpgradeValue::Reflect(engine::TypeInfo<UpgradeValue>& t) {
    t.Field("exponential", &UpgradeValue::exponential)
        .Field("quadratic", &UpgradeValue::quadratic)
        .Field("initialValue", &UpgradeValue::initialValue)
        .Field("increaseValue", &UpgradeValue::increaseValue)
        .Field("maxValue", &UpgradeValue::maxValue)
        .Field("decay", &UpgradeValue::decay)
        .Field("manualEntry", &UpgradeValue::manualEntry);
}

void UpgradeLevelCap::Reflect(engine::TypeInfo<UpgradeLevelCap>& t) {
    t.Field("isCapped", &UpgradeLevelCap::isCapped)
        .Field("cappedInternal", &UpgradeLevelCap::cappedInternal)
        .Field("maxLevel", &UpgradeLevelCap::maxLevel);
}

// `enabled` is a key of its own and false by default, so giving only the range and the decay
// leaves the record switched off.
void UpgradeDecayData::Reflect(engine::TypeInfo<UpgradeDecayData>& t) {
    t.Field("minValue", &UpgradeDecayData::minValue)
        .Field("maxValue", &UpgradeDecayData::maxValue)
        .Field("enabled", &UpgradeDecayData::enabled)
        .Field("decay", &UpgradeDecayData::decay);
}
