/*
 * Writes each remaining-zombies event onto a text while the counter is active. The subscription is
 * made in Awake and tied to the component's life token, so it ends with the component.
 */
#include "game/gates/GateZombieCounter.h"

#include <algorithm>
#include <string>

#include "game/events/GameplayEvents.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/WorldText.h"

void GateZombieCounter::Reflect(engine::TypeInfo<GateZombieCounter>& t) {
    t.Field("m_text", &GateZombieCounter::m_text).Field("m_active", &GateZombieCounter::m_active);
}

void GateZombieCounter::Awake() {
    m_remaining = GameplayEvents::NotifyRemainingZombies.Subscribe(
        GetLifeToken(), [this](int32_t remaining) { OnRemainingZombies(remaining); });
}

void GateZombieCounter::OnRemainingZombies(int32_t remaining) {
    if (!m_active) return;
    // Counts below zero are shown as 0: -2 gives "0".
    if (engine::WorldText* text = m_text.Get()) text->SetText(std::to_string(std::max(remaining, 0)));
}
