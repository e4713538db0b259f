#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Shows the score keeper's values on a start, game or game-over screen. Every number is shown in
// decimal followed by the suffix; a label left unset is skipped.
class ScoreWidget : public engine::Behaviour {
public:
    enum class TYPE : int32_t { START = 0, GAME = 1, GAMEOVER = 2 };

    static void Reflect(engine::TypeInfo<ScoreWidget>& t);

    TYPE m_where = TYPE::START;
    engine::Ref<engine::Text> m_score;
    engine::Ref<engine::Text> m_bestScore;
    engine::Ref<engine::Text> m_sessionBestScore;
    std::string m_suffix;
    engine::Ref<engine::GameObject> m_bestTag;
    engine::Ref<engine::GameObject> m_dailyBestTag;
    std::vector<engine::Ref<engine::GameObject>> m_toDisableOnBest;
    std::vector<engine::Ref<engine::GameObject>> m_toDisableOnSessionBest;
    bool m_useUpdatedRecords = false;
    // Authored but read by nothing.
    bool m_tallyScore = true;
    bool m_tallyBests = true;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Fill();
    void FillGameOver();
    void Show(const engine::Ref<engine::Text>& label, int value) const;

    bool m_started = false;
    engine::Subscription m_scoreChanged;
    engine::Subscription m_placementChanged;
};

std::span<const engine::EnumName<ScoreWidget::TYPE>> EnumNames(ScoreWidget::TYPE);

}  // namespace BNGameplay
