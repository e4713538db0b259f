#pragma once
#include <cstdint>
#include <string>

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// A computer competitor of a tournament, stored in the competitor list; a game derives its own
// records from it (each with its own Reflect that inherits this one).
class TournamentCompetitorBase {
public:
    static constexpr int32_t NO_BADGE = -1;

    static void Reflect(engine::TypeInfo<TournamentCompetitorBase>& t);

    TournamentCompetitorBase() = default;
    TournamentCompetitorBase(std::string competitorName, int32_t tournamentBadgeID)
        : m_competitorName(std::move(competitorName)), m_tournamentBadgeID(tournamentBadgeID) {}
    virtual ~TournamentCompetitorBase() = default;

    const std::string& GetName() const { return m_competitorName; }
    int32_t GetBadgeID() const { return m_tournamentBadgeID; }

    std::string m_competitorName;
    int32_t m_tournamentBadgeID = NO_BADGE;
};

}  // namespace BNGameplay
