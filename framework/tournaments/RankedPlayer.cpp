/*
 * Ties a component's lifetime and score to the ranking manager: it registers on waking,
 * deregisters on destruction and reports score changes so that the order can be brought up to
 * date. The position is asked of the manager each time and not stored here.
 */
#include "framework/tournaments/RankedPlayer.h"

#include "framework/tournaments/RankingManager.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void RankedPlayer::Reflect(engine::TypeInfo<RankedPlayer>& t) {
    t.Field("m_points", &RankedPlayer::m_points)
        .Field("m_name", &RankedPlayer::m_name)
        .Field("m_isPlayer", &RankedPlayer::m_isPlayer);
}

void RankedPlayer::Awake() {
    if (RankingManager* ranking = RankingManager::Instance()) ranking->RegisterElement(this);
}

void RankedPlayer::OnDestroy() {
    if (RankingManager::Exist()) RankingManager::Instance()->DeregisterElement(this);
}

void RankedPlayer::Init(const std::string& name, bool isPlayer) {
    m_name = name;
    m_isPlayer = isPlayer;
}

void RankedPlayer::AddPoints(int32_t points) {
    m_points += points;
    // Reported even when the total stays the same, as with 0 points added.
    RankingManager::ScoreChanged();
}

void RankedPlayer::SetPoints(int32_t points) {
    m_points = points;
    RankingManager::ScoreChanged();
}

int RankedPlayer::GetPosition() const {
    return RankingManager::Exist() ? RankingManager::Instance()->PositionOf(this) : -1;
}

}  // namespace BNGameplay
