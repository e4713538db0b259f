/*
 * Writes the zone label once, at Start; a later change of level does not refresh it.
 */
#include "game/gates/GateZombieLevel.h"

#include <string>

#include "game/flow/CurrentProgress.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/WorldText.h"

void GateZombieLevel::Reflect(engine::TypeInfo<GateZombieLevel>& t) {
    t.Field("m_text", &GateZombieLevel::m_text);
}

std::string GateZombieLevel::ZoneText(int level) {
    std::string text = ZONE_TEXT;
    text += ' ';
    // Level 0 gives 2, the zone after the players' level 1. Widening first keeps the addition from
    // overflowing an int.
    text += std::to_string(static_cast<long long>(level) + 2);
    return text;
}

void GateZombieLevel::Start() {
    if (engine::WorldText* text = m_text.Get()) text->SetText(ZoneText(CurrentProgress::Level()));
}
