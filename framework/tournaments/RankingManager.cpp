/*
 * Keeps references to ranked players and sorts them at most once per frame. Registering a player
 * or changing a score only raises a flag; LateUpdate then drops dead references, sorts and sends
 * RankingChanged. Readers see the order of the last sort, so an entry registered since then still
 * stands at the end.
 */
#include "framework/tournaments/RankingManager.h"

#include <algorithm>
#include <cctype>

#include "framework/tournaments/RankedPlayer.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

namespace {
// A deterministic collation: letters compared without case first, then by bytes.
bool NameLess(const std::string& a, const std::string& b) {
    const bool less =
        std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    const bool greater =
        std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    // "Bob" and "bob" tie without case, so the bytes decide: 'B' (66) comes before 'b' (98).
    return less || (!greater && a < b);
}

bool RanksBefore(const RankedPlayer& a, const RankedPlayer& b) {
    if (a.Points() != b.Points()) return a.Points() > b.Points();
    if (a.IsPlayer() != b.IsPlayer()) return a.IsPlayer();
    return NameLess(b.Name(), a.Name());  // descending
}
}  // namespace

void RankingManager::Reflect(engine::TypeInfo<RankingManager>&) {}

void RankingManager::RegisterElement(RankedPlayer* player) {
    if (!player) return;
    for (const auto& entry : m_ranking) {
        if (entry.Get() == player) return;
    }
    m_ranking.emplace_back(player);
    m_scoreChanged = true;
}

void RankingManager::DeregisterElement(RankedPlayer* player) {
    // Dead references go as well. The others keep their order, so no sort is flagged and this
    // alone sends no RankingChanged.
    std::erase_if(m_ranking, [player](const engine::Ref<RankedPlayer>& entry) {
        return !entry || entry.Get() == player;
    });
}

void RankingManager::ScoreChanged() {
    // Instance() makes the manager on first use; the check keeps a mere score change from doing
    // so.
    if (Exist()) Instance()->m_scoreChanged = true;
}

std::vector<RankedPlayer*> RankingManager::SortedPlayers() const {
    std::vector<RankedPlayer*> out;
    for (const auto& entry : m_ranking) {
        if (RankedPlayer* player = entry.Get()) out.push_back(player);
    }
    return out;
}

int RankingManager::PositionOf(const RankedPlayer* player) const {
    const auto players = SortedPlayers();
    const auto it = std::find(players.begin(), players.end(), player);
    return it == players.end() ? -1 : static_cast<int>(it - players.begin());
}

void RankingManager::Clear() {
    m_ranking.clear();
}

void RankingManager::LateUpdate() {
    if (!m_scoreChanged) return;
    // Must come before the sort, whose comparison dereferences both entries unchecked.
    std::erase_if(m_ranking, [](const engine::Ref<RankedPlayer>& entry) { return !entry; });
    std::stable_sort(m_ranking.begin(), m_ranking.end(),
                     [](const engine::Ref<RankedPlayer>& a, const engine::Ref<RankedPlayer>& b) {
                         return RanksBefore(*a.Get(), *b.Get());
                     });
    // Cleared before the event, so a handler that calls ScoreChanged still gets another sort.
    m_scoreChanged = false;
    RankingChanged.Send();
}

}  // namespace BNGameplay
