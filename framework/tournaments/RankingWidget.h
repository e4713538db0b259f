#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

class RankingCell;

// A ranking drawn once, when it starts: one cell copied from the model under the layout per entry.
class RankingWidget : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<RankingWidget>& t);

    engine::Ref<RankingCell> m_cellModel;
    engine::Ref<engine::VerticalLayoutGroup> m_layout;

protected:
    void Start() override;
};

// A ranking kept up to date: cell i shows entry i; when the player's entry is not among them the
// extra cell shows it at its position (and stays shown, unfilled, when no entry is the player's).
class RealTimeRankingWidget : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<RealTimeRankingWidget>& t);

    std::vector<engine::Ref<RankingCell>> m_elements;
    engine::Ref<RankingCell> m_extraElement;

protected:
    void Awake() override;

private:
    void Fill();

    engine::Subscription m_rankingChanged;
};

}  // namespace BNGameplay
