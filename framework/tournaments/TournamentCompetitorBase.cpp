/*
 * Exposes a competitor's name and badge ID to the type information, under the string names given
 * here.
 */
#include "framework/tournaments/TournamentCompetitorBase.h"

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void TournamentCompetitorBase::Reflect(engine::TypeInfo<TournamentCompetitorBase>& t) {
    t.Field("m_competitorName", &TournamentCompetitorBase::m_competitorName)
        .Field("m_tournamentBadgeID", &TournamentCompetitorBase::m_tournamentBadgeID);
}

}  // namespace BNGameplay
