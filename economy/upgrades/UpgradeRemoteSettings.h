/*
 * Holds the remote settings of one upgrade as plain values, kept apart from the authored records.
 * Cost and value are present in each instance, while the level cap and the decay may be absent.
 */
#pragma once
#include <cstdint>
#include <optional>

// What a remote upgrade record carries for UpgradeData::ApplyRemoteSettings. The remote-settings
// records fill it from the document; every default is that record's own.
struct UpgradeRemoteSettings {
    // Two defaults differ from UpgradeCost: forceUpgradeOnHint is true and the free-upgrade chance
    // 100 here, against false and 0 there, so a default Cost is not the same as a default
    // UpgradeCost.
    struct Cost {
        bool exponential = false;
        bool quadratic = false;
        int64_t initialValue = 0;
        float increaseValue = 0.0f;
        int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
        int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;
        bool forceUpgradeOnHint = true;
        int32_t freeUpgradeAfterUpgradingChance = 100;
    };
    struct Value {
        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0.0f;
        float increaseValue = 0.0f;
        float maxValue = -1.0f;
        float decay = 0.0f;
    };
    struct DecaySettings {
        float minValue = 0.0f;
        float maxValue = 0.0f;
        float decay = 0.0f;
        bool enabled = false;
    };
    struct LevelCapSettings {
        bool isCapped = false;
        bool cappedInternal = false;
        int32_t maxLevel = 0;
    };

    Cost cost;
    Value value;
    // Empty means that no cap was given, which differs from a cap present with isCapped false.
    std::optional<LevelCapSettings> levelCapSettings;
    std::optional<DecaySettings> decaySettings;
    bool freeUpgradeAfterUpgrading = false;
    int32_t order = -1;
};
