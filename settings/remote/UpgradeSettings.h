#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

// A remote upgrade's curves. The record has its key table, but no key of the settings document
// leads to it, so a document never carries one.
class GameSettings::UpgradeSettings : public BNServer::ServerRecord<GameSettings::UpgradeSettings> {
public:
    class Cost : public BNServer::ServerRecord<Cost> {
    public:
        static void AddMappings(BNServer::MappingBuilder<Cost>& m);

        bool exponential = false;
        bool quadratic = false;
        int64_t initialValue = 0;
        float increaseValue = 0.0f;
        int32_t numberOfUpgradesUnaffordableBeforeFreeOffer = -1;
        std::string videoRewardAdLocation;
        int32_t gamesPlayedThisBootBeforeAdsOffered = 0;
        bool adPersistsWhenIgnored = false;
        int32_t attemptsWhilstAvailableBeforeUpgradeHint = -1;
        bool forceUpgradeOnHint = true;
        int32_t freeUpgradeAfterUpgradingChance = 100;
    };
    class Value : public BNServer::ServerRecord<Value> {
    public:
        static void AddMappings(BNServer::MappingBuilder<Value>& m);

        bool exponential = false;
        bool quadratic = false;
        float initialValue = 0.0f;
        float increaseValue = 0.0f;
        float maxValue = -1.0f;
        float decay = 0.0f;
    };
    class DecaySettings : public BNServer::ServerRecord<DecaySettings> {
    public:
        static void AddMappings(BNServer::MappingBuilder<DecaySettings>& m);

        float minValue = 0.0f;
        float maxValue = 0.0f;
        float decay = 0.0f;
        bool enabled = false;
    };
    class LevelCapSettings : public BNServer::ServerRecord<LevelCapSettings> {
    public:
        static void AddMappings(BNServer::MappingBuilder<LevelCapSettings>& m);

        bool isCapped = false;
        bool cappedInternal = false;
        int32_t maxLevel = 0;
    };

    static void AddMappings(BNServer::MappingBuilder<UpgradeSettings>& m);

    std::shared_ptr<Cost> cost;
    std::shared_ptr<Value> value;
    std::shared_ptr<LevelCapSettings> levelCapSettings;
    int64_t minTimeAway = 0;
    int64_t maxTimeAway = 0;
    bool freeUpgradeAfterUpgrading = false;
    int32_t order = -1;
    std::shared_ptr<DecaySettings> decaySettings;
};

// Copies an upgrade record into a plain struct of the same shape (the economy's mirror of it:
// members cost, value, levelCapSettings and decaySettings as optionals, freeUpgradeAfterUpgrading,
// order, with nested Cost / Value / LevelCapSettings / DecaySettings of the same field names). Only
// the fields the mirror declares are copied; an absent cost or value record leaves the mirror's
// defaults, which are the record's own.
template <class Mirror>
Mirror ToUpgradeMirror(const GameSettings::UpgradeSettings& record) {
    Mirror out;
    if (const auto& cost = record.cost) {
        out.cost.exponential = cost->exponential;
        out.cost.quadratic = cost->quadratic;
        out.cost.initialValue = cost->initialValue;
        out.cost.increaseValue = cost->increaseValue;
        out.cost.gamesPlayedThisBootBeforeAdsOffered = cost->gamesPlayedThisBootBeforeAdsOffered;
        out.cost.attemptsWhilstAvailableBeforeUpgradeHint = cost->attemptsWhilstAvailableBeforeUpgradeHint;
        out.cost.forceUpgradeOnHint = cost->forceUpgradeOnHint;
        out.cost.freeUpgradeAfterUpgradingChance = cost->freeUpgradeAfterUpgradingChance;
    }
    if (const auto& value = record.value) {
        out.value.exponential = value->exponential;
        out.value.quadratic = value->quadratic;
        out.value.initialValue = value->initialValue;
        out.value.increaseValue = value->increaseValue;
        out.value.maxValue = value->maxValue;
        out.value.decay = value->decay;
    }
    if (const auto& cap = record.levelCapSettings) {
        out.levelCapSettings.emplace();
        out.levelCapSettings->isCapped = cap->isCapped;
        out.levelCapSettings->cappedInternal = cap->cappedInternal;
        out.levelCapSettings->maxLevel = cap->maxLevel;
    }
    if (const auto& decay = record.decaySettings) {
        out.decaySettings.emplace();
        out.decaySettings->minValue = decay->minValue;
        out.decaySettings->maxValue = decay->maxValue;
        out.decaySettings->decay = decay->decay;
        out.decaySettings->enabled = decay->enabled;
    }
    out.freeUpgradeAfterUpgrading = record.freeUpgradeAfterUpgrading;
    out.order = record.order;
    return out;
}

}  // namespace BNGameSettings
