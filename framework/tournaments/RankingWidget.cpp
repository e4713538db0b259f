/*
 * Draws the ranking held by RankingManager into cells in two ways. RankingWidget copies a model
 * cell for each entry once, at its start, while RealTimeRankingWidget refills a fixed set of cells
 * when it wakes and on RankingChanged. Both take a cell's position from the index in
 * SortedPlayers, so 0 is first.
 */
#include "framework/tournaments/RankingWidget.h"

#include "framework/tournaments/RankedPlayer.h"
#include "framework/tournaments/RankingCell.h"
#include "framework/tournaments/RankingManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void RankingWidget::Reflect(engine::TypeInfo<RankingWidget>& t) {
    t.Field("m_cellModel", &RankingWidget::m_cellModel).Field("m_layout", &RankingWidget::m_layout);
}

void RankingWidget::Start() {
    RankingCell* model = m_cellModel.Get();
    engine::VerticalLayoutGroup* layout = m_layout.Get();
    RankingManager* ranking = RankingManager::Instance();
    if (!model || !layout || !ranking) return;
    const auto players = ranking->SortedPlayers();
    for (size_t i = 0; i < players.size(); ++i) {
        RankingCell* cell = engine::Instantiate(model, layout->GetTransform());
        cell->Init(*players[i], static_cast<int>(i));
    }
}

void RealTimeRankingWidget::Reflect(engine::TypeInfo<RealTimeRankingWidget>& t) {
    t.Field("m_elements", &RealTimeRankingWidget::m_elements)
        .Field("m_extraElement", &RealTimeRankingWidget::m_extraElement);
}

void RealTimeRankingWidget::Awake() {
    engine::Ref<RealTimeRankingWidget> self(this);
    // The handler holds a Ref instead of `this`, so an event that arrives after the widget is gone
    // does nothing.
    m_rankingChanged = RankingManager::RankingChanged.Subscribe([self] {
        if (RealTimeRankingWidget* widget = self.Get()) widget->Fill();
    });
    // The event comes only with a later sort, so the cells first show the ranking as it stands.
    Fill();
}

void RealTimeRankingWidget::Fill() {
    RankingManager* ranking = RankingManager::Instance();
    if (!ranking) return;
    const auto players = ranking->SortedPlayers();
    bool playerShown = false;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        RankingCell* cell = m_elements[i].Get();
        if (!cell) continue;
        const bool has = i < players.size();
        cell->GetGameObject()->SetActive(has);
        if (!has) continue;
        cell->Init(*players[i], static_cast<int>(i));
        playerShown = playerShown || players[i]->IsPlayer();
    }
    RankingCell* extra = m_extraElement.Get();
    if (!extra) return;
    extra->GetGameObject()->SetActive(!playerShown);
    if (playerShown) return;
    // Searches backwards through the entries beyond the cells: with 8 entries and 5 cells, i runs
    // 7, 6, 5. With no surplus entries the body never runs.
    for (size_t i = players.size(); i-- > m_elements.size();) {
        if (players[i]->IsPlayer()) {
            extra->Init(*players[i], static_cast<int>(i));  // the last such entry
            break;
        }
    }
}

}  // namespace BNGameplay
