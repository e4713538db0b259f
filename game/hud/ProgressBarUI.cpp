/*
 * Shows level progress purely by reacting to events: progress sets the fill, a level activation
 * resets it and renews the numbers, and a remaining count of zero switches on the end particle.
 * Widgets are checked at each use, so an unassigned one is skipped.
 */
#include "game/hud/ProgressBarUI.h"

#include <string>

#include "game/events/GameplayEvents.h"
#include "game/flow/CurrentProgress.h"
#include "game/flow/LevelController.h"
#include "platform/engine/TypeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ProgressBarUI::Reflect(engine::TypeInfo<ProgressBarUI>& t) {
    t.Field("m_fill", &ProgressBarUI::m_fill)
        .Field("m_currentLevelText", &ProgressBarUI::m_currentLevelText)
        .Field("m_nextLevelText", &ProgressBarUI::m_nextLevelText)
        .Field("m_endParticleSystem", &ProgressBarUI::m_endParticleSystem);
}

// The handlers capture this, so each subscription is bound to the component's life token and also
// kept in a member.
void ProgressBarUI::Awake() {
    m_progressBar = GameplayEvents::ProgressBar.Subscribe(GetLifeToken(),
                                                          [this](float progress) { OnProgress(progress); });
    m_levelActivated =
        LevelController::LevelActivated.Subscribe(GetLifeToken(), [this] { OnLevelActivated(); });
    m_remainingZombies = GameplayEvents::NotifyRemainingZombies.Subscribe(
        GetLifeToken(), [this](int32_t remaining) { OnRemainingZombies(remaining); });
}

void ProgressBarUI::Start() {
    // Fills in the numbers without waiting for an activation event.
    SetLevelTexts();
}

void ProgressBarUI::SetLevelTexts() {
    const int level = CurrentProgress::Level();
    // Levels count from zero but are shown from one: level 0 reads 1 and 2.
    if (engine::Text* current = m_currentLevelText.Get()) current->SetText(std::to_string(level + 1));
    if (engine::Text* next = m_nextLevelText.Get()) next->SetText(std::to_string(level + 2));
}

void ProgressBarUI::OnLevelActivated() {
    SetLevelTexts();
    // The stage's own fraction was sent just before; the bar starts empty until the next kill.
    if (engine::Image* fill = m_fill.Get()) fill->SetFillAmount(0.0f);
}

void ProgressBarUI::OnProgress(float progress) {
    if (engine::Image* fill = m_fill.Get()) fill->SetFillAmount(progress);
}

void ProgressBarUI::OnRemainingZombies(int remaining) {
    // Other counts are ignored; the particle waits for exactly zero.
    if (remaining != 0) return;
    if (engine::GameObject* particle = m_endParticleSystem.Get()) particle->SetActive(true);
}
