#include "economy/experience/ExperienceWidget.h"

#include <algorithm>

#include "economy/experience/ExperienceManager.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

void ExperienceWidget::Reflect(engine::TypeInfo<ExperienceWidget>& t) {
    t.Field("m_levelText", &ExperienceWidget::m_levelText)
        .Field("m_nextLevelText", &ExperienceWidget::m_nextLevelText)
        .Field("m_progressImage", &ExperienceWidget::m_progressImage)
        .Field("m_suffix", &ExperienceWidget::m_suffix)
        .Field("m_prefix", &ExperienceWidget::m_prefix)
        .Field("m_valueInterpSpeed", &ExperienceWidget::m_valueInterpSpeed)
        .Field("m_valueDelay", &ExperienceWidget::m_valueDelay)
        .Field("m_stepValue", &ExperienceWidget::m_stepValue)
        .Field("m_resetOnLevelUp", &ExperienceWidget::m_resetOnLevelUp);
}

void ExperienceWidget::Awake() {
    // The Subscription members end both with the widget.
    m_xpChanged = ExperienceManager::XPChanged.Subscribe([this](float value) { SetValue(value, true); });
    m_levelUp = ExperienceManager::LevelUp.Subscribe([this](int32_t) { m_leveledUp = true; });
    Init();
}

std::string ExperienceWidget::LevelText(int32_t shownLevel) const {
    return m_prefix + " " + std::to_string(shownLevel) + " " + m_suffix;
}

void ExperienceWidget::Init() {
    ExperienceManager* manager = ExperienceManager::Instance();
    const int32_t level = manager ? manager->Level() : 0;
    if (m_levelText) m_levelText->SetText(LevelText(level + 1));
    if (m_nextLevelText) m_nextLevelText->SetText(LevelText(level + 2));
    m_value = manager ? manager->CurrentXPNormalized() : 0.0f;
    SetValue(m_value, false);
}

void ExperienceWidget::ShowBar() {
    if (m_progressImage) m_progressImage->SetFillAmount(m_followValue);
}

void ExperienceWidget::SetValue(float newValue, bool animate) {
    // An animated call towards the target already running keeps the bar where it is.
    if (!(animate && engine::Mathf::Approximately(newValue, m_value))) {
        m_followValue = animate ? m_value : newValue;
    }
    m_value = newValue;
    ShowBar();
    StopAllCoroutines();
    // An inactive widget starts nothing; the next SetValue or Init shows the bar again.
    if (GetGameObject()->IsActiveInHierarchy()) StartCoroutine(AnimateBar());
}

engine::Routine ExperienceWidget::AnimateBar() {
    // An editor speed below 1 would divide by zero or run backwards.
    const float speed = static_cast<float>(std::max<int32_t>(m_valueInterpSpeed, 1));
    for (;;) {
        co_await engine::WaitForSeconds{m_valueDelay};
        if (engine::Mathf::Approximately(m_followValue, m_value)) {
            m_followValue = m_value;
            if (m_leveledUp) {
                m_leveledUp = false;
                // Init restarts the bar routine; this one ends at its next wait.
                if (m_resetOnLevelUp) Init();
            }
            if (ProgressAnimationEnded) ProgressAnimationEnded();
            ShowBar();
            co_await engine::WaitForSeconds{m_valueDelay};
            co_return;
        }
        const float d = m_value - m_followValue;
        if (d < m_stepValue) {
            m_followValue = m_value;
        } else {
            m_followValue += std::max(d / speed, m_stepValue);
        }
        ShowBar();
    }
}
