#pragma once
#include <cstdint>
#include <memory>

#include "backend/mapping/MappingBuilder.h"
#include "backend/mapping/ServerRecord.h"
#include "settings/remote/CosmeticSettings.h"
#include "settings/remote/GameSettings.h"
#include "settings/remote/ObjectCustomisationSettings.h"
#include "settings/remote/PrizeBoxSettings.h"
#include "settings/remote/ProgressRewardSettings.h"
#include "settings/remote/TournamentSettings.h"

namespace BNGameSettings {

// The game's feature tuning ("gameplaySettings"). Each feature record is absent unless the
// document names it.
class GameSettings::GameplaySettings : public BNServer::ServerRecord<GameSettings::GameplaySettings> {
public:
    static void AddMappings(BNServer::MappingBuilder<GameplaySettings>& m);
    // The game's own keys; it adds none.
    static void GameplayAddMappings(BNServer::MappingBuilder<GameplaySettings>& m);

    int32_t repeatLastXLevels = 0;
    std::shared_ptr<PrizeBoxSettings> prizeBoxSettings;
    std::shared_ptr<CosmeticSettings> cosmeticSettings;
    std::shared_ptr<ProgressRewardSettings> progressRewardSettings;
    std::shared_ptr<ObjectCustomisationSettings> objectCustomisationSettings;
    std::shared_ptr<TournamentSettings> tournamentSettings;
};

}  // namespace BNGameSettings
