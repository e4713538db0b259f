/*
 * Keeps the running score beside two bests for the current placement: one read from and written to
 * storage, one held in a map for this run. Setup reloads both whenever the placement is set, and
 * UpdateScores moves a finished score into them.
 */
#include "framework/scorewidgets/ScoreManager.h"

#include "core/brenlo/Brenlo.h"
#include "core/save/BucketGameplaySubmodule.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

namespace {
int32_t StoredBest(const std::string& placement) {
    return Brenlo::GetInt(BNCore::BucketGameplaySubmodule::BEST_SCORE, 0, placement);
}
}  // namespace

void ScoreManager::Reflect(engine::TypeInfo<ScoreManager>& t) {
    t.Field("m_scorePlacement", &ScoreManager::m_scorePlacement);
}

void ScoreManager::Init() {
    Setup();
}

void ScoreManager::Setup() {
    m_score = 0;
    const auto it = m_sessionScoreSave.find(m_scorePlacement);
    m_bestSessionScore = it == m_sessionScoreSave.end() ? 0 : it->second;
    m_bestScore = StoredBest(m_scorePlacement);
}

void ScoreManager::ChangePlacement(const std::string& newPlacement) {
    if (newPlacement == m_scorePlacement) return;
    m_scorePlacement = newPlacement;
    // The values are reloaded before the event goes out, so listeners read those of the new
    // placement. The running score is dropped to 0 without a ScoreChanged.
    Setup();
    PlacementChanged.Send();
}

void ScoreManager::AddScore(int32_t addScore) {
    m_score += addScore;
    ScoreChanged.Send(m_score);
}

void ScoreManager::SetScore(int32_t newScore) {
    if (newScore == m_score) return;
    m_score = newScore;
    ScoreChanged.Send(m_score);
}

// Each best is compared separately and a tie changes neither. With a stored best of 100, a run
// best of 40 and a score of 70, only the run best moves, to 70. Clearing the score raises no
// event, so labels keep the final number.
void ScoreManager::UpdateScores() {
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        Brenlo::SetInt(BNCore::BucketGameplaySubmodule::BEST_SCORE, m_bestScore, m_scorePlacement);
    }
    if (m_score > m_bestSessionScore) {
        m_bestSessionScore = m_score;
        m_sessionScoreSave[m_scorePlacement] = m_score;
    }
    m_score = 0;
}

int32_t ScoreManager::GetBestScore(const std::optional<std::string>& placement) const {
    if (!placement || *placement == m_scorePlacement) return m_bestScore;
    return StoredBest(*placement);
}

}  // namespace BNGameplay
