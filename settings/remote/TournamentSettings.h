/*
 * Pairs a list of tournament records with a switch and an index that apply to the list as a whole.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/GameSettings.h"

namespace BNGameSettings {

// One tournament's shape.
class GameSettings::Tournament : public BNServer::ServerRecord<GameSettings::Tournament> {
public:
    static void AddMappings(BNServer::MappingBuilder<Tournament>& m);

    std::string tournamentClientID;
    // The three counts are not checked against one another: 10 players with 3 eliminated in each
    // of 4 rounds would need 12, and the record still holds it.
    int32_t playersEliminatedPerRound = 0;
    int32_t playerStartAmount = 0;
    int32_t numberOfRounds = 0;
};

// Tournaments ("tournamentSettings" of the gameplay settings).
class GameSettings::TournamentSettings : public BNServer::ServerRecord<GameSettings::TournamentSettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<TournamentSettings>& m);

    bool tournamentIsActive = false;
    int32_t tournamentResetIndex = 0;
    // Can be unset even while tournamentIsActive is true.
    std::optional<std::vector<std::shared_ptr<Tournament>>> tournaments;
};

}  // namespace BNGameSettings
