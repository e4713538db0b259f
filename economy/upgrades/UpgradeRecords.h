#pragma once
#include <cstdint>
#include <vector>

namespace engine {
template <class T>
class TypeInfo;
}

// The authored parts of an upgrade's data, each a plain record inside UpgradeData.

// The price curve and the upgrade-button counters.
struct UpgradeCost {
    static void Reflect(engine::TypeInfo<UpgradeCost>& t);

    bool exponential = false;
    bool quadratic = false;
    int64_t initialValue = 0;
    float increaseValue = 0.0f;
    int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
    // -1: never.
    int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;
    // Percent, out of UpgradeManager::MAX_CHANCE_FREE_UPGRADE.
    int32_t freeUpgradeAfterUpgradingChance = 0;
    bool forceUpgradeOnHint = false;
    // When not empty, the price of each level in turn (the last one for every level past it).
    std::vector<float> manualEntry;
};

// The effect curve.
struct UpgradeValue {
    static void Reflect(engine::TypeInfo<UpgradeValue>& t);

    bool exponential = false;
    bool quadratic = false;
    float initialValue = 0.0f;
    float increaseValue = 0.0f;
    // 0 or less: no maximum.
    float maxValue = 0.0f;
    // Taken off once per level (per manual entry index).
    float decay = 0.0f;
    std::vector<float> manualEntry;
};

// An external cap stops buying at maxLevel; an internal one freezes the value there while the level
// keeps rising.
struct UpgradeLevelCap {
    static void Reflect(engine::TypeInfo<UpgradeLevelCap>& t);

    bool isCapped = false;
    bool cappedInternal = false;
    int32_t maxLevel = 0;
};

// A decay stored beside the level, lowering the value within [minValue, maxValue]. An upgrade
// without one authored holds a disabled record, which every reader treats as absent.
struct UpgradeDecayData {
    static void Reflect(engine::TypeInfo<UpgradeDecayData>& t);

    float minValue = 0.0f;
    float maxValue = 0.0f;
    bool enabled = false;
    float decay = 0.0f;
};
