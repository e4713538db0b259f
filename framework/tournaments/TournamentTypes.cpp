/*
 * Registers the tournament and ranking behaviours with the engine's type registry in one call.
 * TournamentCompetitorBase has a Reflect too, but it is a plain record kept in the save list and
 * is not registered here.
 */
#include "framework/tournaments/TournamentTypes.h"

#include "framework/tournaments/RankedPlayer.h"
#include "framework/tournaments/RankingCell.h"
#include "framework/tournaments/RankingManager.h"
#include "framework/tournaments/RankingWidget.h"
#include "framework/tournaments/TournamentManagerBase.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterTournamentsTypes() {
    engine::TypeRegistry::Register<TournamentManagerBase>();
    engine::TypeRegistry::Register<RankedPlayer>();
    engine::TypeRegistry::Register<RankingManager>();
    engine::TypeRegistry::Register<RankingCell>();
    engine::TypeRegistry::Register<RankingWidget>();
    engine::TypeRegistry::Register<RealTimeRankingWidget>();
}

}  // namespace BNGameplay
