/*
 * Fills the labels from the score manager when the widget starts, when it is enabled again and
 * when the placement changes; on a GAME screen it also follows each score change. A GAMEOVER
 * screen does more than show: filling it decides which record tags appear and then closes the
 * game's score through UpdateScores. The manager's score is therefore 0 after a fill, and the
 * order of reading and updating matters.
 */
#include "framework/scorewidgets/ScoreWidget.h"

#include <array>

#include "core/audio/AudioSoundList.h"
#include "core/facade/Umbrella.h"
#include "framework/scorewidgets/ScoreManager.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void PlayNewRecordSound() {
    // Without an audio service or a sound list the record passes silently.
    if (BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio()) {
        if (BNAudio::AudioSoundList* sounds = audio->AudioSoundList()) audio->PlaySFX(&sounds->NewRecord);
    }
}
}  // namespace

// The argument's value is not used; its type alone picks the overload. The array is static, so the
// returned span stays valid.
std::span<const engine::EnumName<ScoreWidget::TYPE>> EnumNames(ScoreWidget::TYPE) {
    static constexpr std::array<engine::EnumName<ScoreWidget::TYPE>, 3> names{{
        {ScoreWidget::TYPE::START, "START"},
        {ScoreWidget::TYPE::GAME, "GAME"},
        {ScoreWidget::TYPE::GAMEOVER, "GAMEOVER"},
    }};
    return names;
}

void ScoreWidget::Reflect(engine::TypeInfo<ScoreWidget>& t) {
    t.Field("m_where", &ScoreWidget::m_where)
        .Field("m_score", &ScoreWidget::m_score)
        .Field("m_bestScore", &ScoreWidget::m_bestScore)
        .Field("m_sessionBestScore", &ScoreWidget::m_sessionBestScore)
        .Field("m_suffix", &ScoreWidget::m_suffix)
        .Field("m_bestTag", &ScoreWidget::m_bestTag)
        .Field("m_dailyBestTag", &ScoreWidget::m_dailyBestTag)
        .Field("m_toDisableOnBest", &ScoreWidget::m_toDisableOnBest)
        .Field("m_toDisableOnSessionBest", &ScoreWidget::m_toDisableOnSessionBest)
        .Field("m_useUpdatedRecords", &ScoreWidget::m_useUpdatedRecords)
        .Field("m_tallyScore", &ScoreWidget::m_tallyScore)
        .Field("m_tallyBests", &ScoreWidget::m_tallyBests);
}

void ScoreWidget::Start() {
    // The handlers hold a reference rather than a bare this, and do nothing once it no longer
    // leads to a widget.
    engine::Ref<ScoreWidget> self(this);
    if (m_where == TYPE::GAME) {
        m_scoreChanged = ScoreManager::ScoreChanged.Subscribe([self](int32_t score) {
            if (ScoreWidget* widget = self.Get()) widget->Show(widget->m_score, score);
        });
    }
    m_placementChanged = ScoreManager::PlacementChanged.Subscribe([self] {
        if (ScoreWidget* widget = self.Get()) widget->Fill();
    });
    Fill();
    m_started = true;
}

void ScoreWidget::OnEnable() {
    // The first fill is left to Start. On a GAMEOVER screen an earlier one here would already have
    // cleared the score, and Start would then show 0 and no record.
    if (m_started) Fill();
}

void ScoreWidget::Show(const engine::Ref<engine::Text>& label, int value) const {
    if (engine::Text* text = label.Get()) text->SetText(std::to_string(value) + m_suffix);
}

void ScoreWidget::Fill() {
    ScoreManager* scores = ScoreManager::Instance();
    if (!scores) return;
    if (m_where == TYPE::GAMEOVER) {
        FillGameOver();
        return;
    }
    Show(m_score, 0);
    Show(m_bestScore, scores->BestScore());
    Show(m_sessionBestScore, scores->BestSessionScore());
}

// Relies on Fill having checked that the manager exists.
void ScoreWidget::FillGameOver() {
    ScoreManager* scores = ScoreManager::Instance();
    // All three values are copied before UpdateScores, which zeroes the score and may raise both
    // bests. Compared afterwards, no score could count as a record.
    const int score = scores->Score();
    const int best = scores->BestScore();
    const int sessionBest = scores->BestSessionScore();
    const bool newBest = score > best;
    if (m_useUpdatedRecords) scores->UpdateScores();
    SetShown(m_bestTag, newBest);
    if (newBest) PlayNewRecordSound();
    // At most one of the two tags shows, the all-time one taking precedence. With a best of 100
    // and a run best of 40, a score of 70 shows only this tag, while 120 shows only the other.
    SetShown(m_dailyBestTag, !newBest && score > sessionBest);
    for (const auto& object : m_toDisableOnBest) SetShown(object, !newBest);
    // Unlike the tag, these objects are hidden for an all-time best too whenever it beats the run
    // best. A tie leaves them shown.
    for (const auto& object : m_toDisableOnSessionBest) SetShown(object, sessionBest >= score);
    Show(m_score, score);
    Show(m_bestScore, best);
    Show(m_sessionBestScore, sessionBest);
    if (!m_useUpdatedRecords) scores->UpdateScores();
}

}  // namespace BNGameplay
