/*
 * Runs the tournament season from two sources: shapes cached from the remote settings, and
 * progress read from save values at each call. Awake publishes the manager in a per-world slot,
 * subscribes to settings updates and caches what is already there. PopulateNewTournamentData turns
 * the shape at the current index into saved round numbers and a competitor list, which the getters
 * and CheckTournamentComplete then work on. Badges are picked by index, and the results scene is
 * loaded and unloaded through SceneHandler under one shared key.
 */
#include "framework/tournaments/TournamentManagerBase.h"

#include "core/splash/GameSettingsEvents.h"
#include "framework/scenario/SceneHandler.h"
#include "framework/tournaments/RandomAINameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/WorldService.h"
#include "platform/math/Random.h"

namespace BNGameplay {

namespace {
using Keys = BNCore::BucketTournaments;

// Holds the manager per world, so Instance() gives null without a current world or before a
// manager has woken in it.
struct TournamentManagerInstance : engine::WorldService {
    explicit TournamentManagerInstance(engine::World&) {}
    engine::Ref<TournamentManagerBase> m_instance;
};
}  // namespace

void TournamentManagerBase::Reflect(engine::TypeInfo<TournamentManagerBase>& t) {
    t.Field("m_resultsAreaScene", &TournamentManagerBase::m_resultsAreaScene)
        .Field("m_competitorBadgePercentage", &TournamentManagerBase::m_competitorBadgePercentage)
        .Field("m_tournamentBadges", &TournamentManagerBase::m_tournamentBadges)
        .Field("m_resultsArea", &TournamentManagerBase::m_resultsArea);
}

TournamentManagerBase* TournamentManagerBase::Instance() {
    engine::World* world = engine::World::Current();
    return world ? world->Service<TournamentManagerInstance>().m_instance.Get() : nullptr;
}

void TournamentManagerBase::Awake() {
    engine::World::Require().Service<TournamentManagerInstance>().m_instance = this;
    engine::Object::DontDestroyOnLoad(GetGameObject());
    engine::Ref<TournamentManagerBase> self(this);
    m_settingsUpdated = BNGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe([self] {
        if (TournamentManagerBase* manager = self.Get()) manager->CacheSettings();
    });
    // Settings that arrived before this subscription raise no event here, so they are read once
    // directly.
    CacheSettings();
}

void TournamentManagerBase::CacheSettings() {
    const auto& source = engine::World::Require().Service<TournamentSettingsSlot>().m_source;
    // Without a source or a tournament record the values cached earlier stay in force.
    if (!source) return;
    const std::optional<TournamentSettingsData> settings = source->GetTournamentSettings();
    if (!settings) return;
    m_isActive = settings->tournamentIsActive;
    m_loopIndex = settings->tournamentResetIndex;
    m_tournaments = settings->tournaments;
}

int TournamentManagerBase::LoopIndex() const {
    // With 3 tournaments a reset index of 2 is kept, while 3 or -1 gives 0. An empty list also
    // gives 0, so callers must check for tournaments before indexing with it.
    return m_loopIndex >= 0 && m_loopIndex < static_cast<int>(m_tournaments.size()) ? m_loopIndex : 0;
}

int TournamentManagerBase::CurrentIndex() const {
    return Brenlo::GetInt(Keys::CURRENT_TOURNAMENT_INDEX, 0);
}

void TournamentManagerBase::PopulateNewTournamentData(bool forceOverwrite) {
    // After a win CheckTournamentComplete has advanced the index but left the round at the final
    // one, so IsFinalRound() still holds and the next tournament starts unforced. On a fresh save
    // both round values default to 1, so the first call passes too. In the middle of a tournament,
    // say round 2 of 4, only forceOverwrite gets through.
    if (!HasTournaments() || !(IsFinalRound() || forceOverwrite)) return;
    int index = CurrentIndex();
    // A stored index can outlive its list: index 4 with 3 tournaments falls back to the loop
    // index, which is stored so that CurrentIndex() agrees with the shape used below.
    if (index < 0 || index >= static_cast<int>(m_tournaments.size())) {
        index = LoopIndex();
        Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_INDEX, index);
    }
    const TournamentShape& tournament = m_tournaments[static_cast<size_t>(index)];
    Brenlo::SetString(Keys::CURRENT_TOURNAMENT_TITLE, tournament.tournamentClientID);
    Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, 1);
    Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_FINAL_ROUND, tournament.numberOfRounds);
    Brenlo::SetInt(Keys::CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, tournament.playersEliminatedPerRound);
    SetupCompetitors(tournament.playerStartAmount);
    // SetupCompetitors only sets the list; this one save covers it together with the index, title
    // and round values.
    Brenlo::Save();
}

void TournamentManagerBase::SetupCompetitors(int competitorCount) {
    std::vector<TournamentCompetitorBase> competitors;
    for (int i = 0; i < competitorCount; ++i) {
        competitors.emplace_back(RandomAINameManager::GetRandomName(), GetRandomTournamentBadgeID());
    }
    // Replaces the whole stored list with plain base records. The vector holds them by value, so a
    // game with derived records has to override this method to store their extra fields.
    Brenlo::SetList<TournamentCompetitorBase>(Keys::CURRENT_TOURNAMENT_COMPETITORS, competitors);
}

bool TournamentManagerBase::HasActiveTournament() const {
    // A single remaining competitor does not count as an active tournament, nor does an empty
    // list.
    return GetCompetitorData<>().size() > 1;
}

int TournamentManagerBase::GetCurrentRound() const {
    return Brenlo::GetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, 1);
}

int TournamentManagerBase::GetFinalRound() const {
    return Brenlo::GetInt(Keys::CURRENT_TOURNAMENT_FINAL_ROUND, 1);
}

int TournamentManagerBase::GetEliminationAmount() const {
    return Brenlo::GetInt(Keys::CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, 0);
}

std::string TournamentManagerBase::GetCurrentTournamentClientID() const {
    const int index = CurrentIndex();
    if (index < 0 || index >= static_cast<int>(m_tournaments.size())) return {};
    return m_tournaments[static_cast<size_t>(index)].tournamentClientID;
}

int TournamentManagerBase::GetRandomTournamentBadgeID() const {
    if (engine::Random::Value() < m_competitorBadgePercentage || m_tournamentBadges.empty())
        return TournamentCompetitorBase::NO_BADGE;
    return engine::Random::Range(0, static_cast<int>(m_tournamentBadges.size()));
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetTournamentBadgeSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tournamentBadges.size())) return nullptr;
    return m_tournamentBadges[static_cast<size_t>(index)];
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetPlayersCurrentBadge() const {
    // Until a tournament has been beaten the index reads as -1, which gives no sprite.
    return GetTournamentBadgeSprite(Brenlo::GetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, -1));
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetCurrentTournamentSprite() const {
    // Badges share their index with the tournaments, so the order of the editor list must match
    // that of the settings.
    return GetTournamentBadgeSprite(CurrentIndex());
}

void TournamentManagerBase::LoadTournamentArea(Callback callback) {
    if (!m_resultsAreaScene.Exists()) {
        // The callback is not called on this path, so a caller must not rely on it to continue.
        engine::Log::Warning("TournamentManagerBase: no results scene is set; nothing to load");
        return;
    }
    SceneHandler::Instance()->LoadScenario(TOURNAMENT_AREA_KEY, m_resultsAreaScene.GetName(),
                                           std::move(callback));
}

void TournamentManagerBase::UnloadTournamentArea(Callback callback) {
    SceneHandler::Instance()->UnloadScenario(TOURNAMENT_AREA_KEY, std::move(callback));
}

}  // namespace BNGameplay
