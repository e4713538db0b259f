#pragma once
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class RankedPlayer;

// The live ranking of scene objects by points, made on first use. A changed ranking is sorted once
// per frame after the updates, then RankingChanged is raised: more points first; on equal points
// the player's own entry first; otherwise names in descending order.
class RankingManager : public BNCore::MonoSingleton<RankingManager> {
public:
    inline static engine::Event<> RankingChanged;

    static void Reflect(engine::TypeInfo<RankingManager>& t);

    // Registering twice is ignored.
    void RegisterElement(RankedPlayer* player);
    void DeregisterElement(RankedPlayer* player);
    // Marks the ranking for a re-sort (when a manager exists).
    static void ScoreChanged();
    // The live entries in ranked order (as of the last sort).
    std::vector<RankedPlayer*> SortedPlayers() const;
    int PositionOf(const RankedPlayer* player) const;
    void Clear();

protected:
    void Init() override {}
    void LateUpdate() override;

private:
    std::vector<engine::Ref<RankedPlayer>> m_ranking;
    bool m_scoreChanged = false;
};

}  // namespace BNGameplay
