#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/brenlo/Brenlo.h"
#include "core/save/BucketTournaments.h"
#include "framework/levels/SceneReference.h"
#include "framework/tournaments/TournamentCompetitorBase.h"
#include "framework/tournaments/TournamentSettingsSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Runs a season of tournaments for games with computer opponents: each tournament is a number of
// rounds in which competitors are eliminated; the shapes come from the remote settings and the
// progress is kept in save values ("CURRENT_TOURNAMENT_INDEX" and its kin, in the bucket
// "BUCKET_TOURNAMENT", which a project that runs tournaments adds to its save hook; without it the
// values read as their defaults and are not kept).
//
// Without remote tournaments (none active, or an empty list) the season operations do nothing. A
// reset index outside the list counts as 0.
class TournamentManagerBase : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    static constexpr const char* TOURNAMENT_AREA_KEY = "TOURNAMENT_AREA_KEY";

    static void Reflect(engine::TypeInfo<TournamentManagerBase>& t);

    // The last one that woke; none when it is gone.
    static TournamentManagerBase* Instance();

    bool IsActive() const { return m_isActive; }
    // Starts the current (or, past the last, the loop) tournament when the current one is over or
    // when forced.
    void PopulateNewTournamentData(bool forceOverwrite = false);
    // Records a round's result; true when the tournament was won.
    template <class T = TournamentCompetitorBase>
    bool CheckTournamentComplete(bool playerFailed, bool saveData = false, bool generateNewTournament = true);
    template <class T = TournamentCompetitorBase>
    std::vector<T> GetCompetitorData() const {
        return Brenlo::GetList<T>(BNCore::BucketTournaments::CURRENT_TOURNAMENT_COMPETITORS);
    }
    // Removes the first stored competitor with the same name and badge.
    template <class T = TournamentCompetitorBase>
    void RemoveCompetitor(const T& competitorBase);
    bool HasActiveTournament() const;
    bool IsFinalRound() const { return GetCurrentRound() == GetFinalRound(); }
    int GetCurrentRound() const;
    int GetFinalRound() const;
    int GetEliminationAmount() const;
    // Of the current tournament; empty when the index names none.
    std::string GetCurrentTournamentClientID() const;
    // No badge (-1) below the badge percentage or when there are no badges.
    int GetRandomTournamentBadgeID() const;
    std::shared_ptr<engine::Sprite> GetPlayersCurrentBadge() const;
    // None for -1 or any index outside the badges.
    std::shared_ptr<engine::Sprite> GetTournamentBadgeSprite(int index) const;
    std::shared_ptr<engine::Sprite> GetCurrentTournamentSprite() const;
    template <class T>
    T* GetResultsArea() const {
        return dynamic_cast<T*>(m_resultsAreaComponent.Get());
    }
    void SetResultsArea(engine::Component* component) { m_resultsAreaComponent = component; }
    void LoadTournamentArea(Callback callback);
    void UnloadTournamentArea(Callback callback);

    // The settings as cached from the last document.
    const std::vector<TournamentShape>& Tournaments() const { return m_tournaments; }
    int LoopIndex() const;

    // Editor-set.
    SceneReference m_resultsAreaScene;
    float m_competitorBadgePercentage = 0.5f;
    std::vector<std::shared_ptr<engine::Sprite>> m_tournamentBadges;
    engine::Ref<engine::GameObject> m_resultsArea;  // authored, read by nothing

protected:
    void Awake() override;
    // Stores `competitorCount` new competitors, each with the next name and a random badge.
    virtual void SetupCompetitors(int competitorCount);

private:
    void CacheSettings();
    bool HasTournaments() const { return m_isActive && !m_tournaments.empty(); }
    int CurrentIndex() const;

    std::vector<TournamentShape> m_tournaments;
    int m_loopIndex = 0;
    engine::Ref<engine::Component> m_resultsAreaComponent;
    bool m_isActive = false;
    engine::Subscription m_settingsUpdated;
};

template <class T>
bool TournamentManagerBase::CheckTournamentComplete(bool playerFailed, bool saveData,
                                                    bool generateNewTournament) {
    using Keys = BNCore::BucketTournaments;
    if (!HasTournaments()) return false;
    bool won = false;
    if (playerFailed) {
        SetupCompetitors(static_cast<int>(GetCompetitorData<T>().size()));
    } else if (IsFinalRound()) {
        const int index = CurrentIndex();
        const int highest = Brenlo::GetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, -1);
        Brenlo::SetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, std::max(index, highest));
        int next = index + 1;
        if (next >= static_cast<int>(m_tournaments.size())) next = LoopIndex();
        Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_INDEX, next);
        if (generateNewTournament) PopulateNewTournamentData();
        won = true;
    } else {
        Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, GetCurrentRound() + 1);
    }
    if (saveData) Brenlo::Save();
    return won;
}

template <class T>
void TournamentManagerBase::RemoveCompetitor(const T& competitorBase) {
    std::vector<T> competitors = GetCompetitorData<T>();
    const auto it = std::find_if(competitors.begin(), competitors.end(), [&](const T& competitor) {
        return competitor.GetName() == competitorBase.GetName() &&
               competitor.GetBadgeID() == competitorBase.GetBadgeID();
    });
    if (it == competitors.end()) return;
    competitors.erase(it);
    Brenlo::SetList<T>(BNCore::BucketTournaments::CURRENT_TOURNAMENT_COMPETITORS, competitors);
}

}  // namespace BNGameplay
