/*
 * Shows the ad creative's interface in step with two events. CPILevelComplete swaps the hint for
 * the level-complete panel, each component reacting through its own subscription, while
 * TouchArea::Input only changes the hint's animation. The continue button then starts everything
 * afresh.
 */
#include "game/adcreative/CPIScreens.h"

#include "core/uianimator/UIAnimator.h"
#include "game/adcreative/CPICompletedEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeInfo.h"

void CPICanvas::Reflect(engine::TypeInfo<CPICanvas>& t) {
    t.Field("m_levelCompleteScreen", &CPICanvas::m_levelCompleteScreen);
}

void CPICanvas::Awake() {
    if (engine::GameObject* panel = m_levelCompleteScreen.Get()) panel->SetActive(false);
    // The panel is looked up again when the event arrives, as it may have been destroyed since
    // Awake.
    m_completed = CPICompletedEvent::CPILevelComplete.Subscribe(GetLifeToken(), [this] {
        if (engine::GameObject* panel = m_levelCompleteScreen.Get()) panel->SetActive(true);
    });
}

void CPIFTUE::Reflect(engine::TypeInfo<CPIFTUE>& t) {
    t.Field("m_uiAnimator", &CPIFTUE::m_uiAnimator);
}

void CPIFTUE::Awake() {
    // An authored animator wins; otherwise the one on this object is used, and with neither
    // PlayState does nothing.
    if (!m_uiAnimator) m_uiAnimator = GetComponent<BNCore::UIAnimator>();
    // The hint is shown from the start, before any touch.
    PlayState(ANIM_CPI_FTUE_IN);
    m_completed = CPICompletedEvent::CPILevelComplete.Subscribe(
        GetLifeToken(), [this] { GetGameObject()->SetActive(false); });
    m_touch = BNGameplay::TouchArea::Input.Subscribe(
        GetLifeToken(), [this](BNGameplay::TouchArea::PressType press) {
            PlayState(press == BNGameplay::TouchArea::PressType::DOWN ? ANIM_CPI_FTUE_IN : ANIM_CPI_FTUE_OUT);
        });
}

void CPIFTUE::PlayState(const char* state) {
    if (BNCore::UIAnimator* animator = m_uiAnimator.Get()) animator->PlayAnimation(state);
}

void CPILevelCompleteScreen::Reflect(engine::TypeInfo<CPILevelCompleteScreen>& t) {
    t.Method("PressedContinue", &CPILevelCompleteScreen::PressedContinue);
}

void CPILevelCompleteScreen::PressedContinue() {
    // Loading the scene anew creates its components again, so the next run starts with their
    // initial state.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().GetName());
}
