#include "framework/splines/Pattern.h"

#include "framework/splines/PatternMovement.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void Pattern::Reflect(engine::TypeInfo<Pattern>& t) {
    t.Field("m_backWards", &Pattern::m_backWards)
        .Field("m_speedMultiplier", &Pattern::m_speedMultiplier)
        .Field("m_timeOffset", &Pattern::m_timeOffset)
        .Field("m_pingpong", &Pattern::m_pingpong)
        .Field("m_playOnStart", &Pattern::m_playOnStart)
        .Method("PlayPattern", &Pattern::PlayPattern)
        .Method("StopPattern", &Pattern::StopPattern);
}

void Pattern::Awake() {
    m_movements.clear();
    for (PatternMovement* movement : GetComponents<PatternMovement>()) {
        // Whichever woke first, the pattern drives its movements.
        movement->DriveByPattern();
        m_movements.emplace_back(movement);
    }
}

void Pattern::Start() {
    if (m_playOnStart) PlayNext();
}

void Pattern::Step() {
    const int last = static_cast<int>(m_movements.size()) - 1;
    if (m_backWards) {
        if (--m_current < 0) {
            m_current = 0;
            m_backWards = false;
        }
    } else if (++m_current > last) {
        if (m_pingpong) {
            m_backWards = true;
            m_current = last;
        } else {
            m_current = 0;
        }
    }
}

void Pattern::Unstep() {
    // One step against the direction of travel, so the next Step lands on the same movement.
    m_current += m_backWards ? 1 : -1;
}

void Pattern::PlayNext() {
    const int count = static_cast<int>(m_movements.size());
    if (count == 0) return;
    // Carried time is taken off (or, when negative, made up with) whole movements until one can
    // play. Movements of no length never change it: a whole pass that leaves it as it was would
    // go round for ever, so the pattern stops there instead.
    int stepsWithoutChange = 0;
    float offsetAtPassStart = m_timeOffset;
    for (;;) {
        Step();
        PatternMovement* movement = m_movements[static_cast<size_t>(m_current)].Get();
        const float duration = movement ? movement->Duration() : 0.0f;
        if (movement && m_timeOffset < 0.0f) {
            m_timeOffset += duration;
            Unstep();
        } else if (!movement || m_timeOffset >= duration) {
            if (movement) m_timeOffset -= duration;
        } else {
            const float offset = m_timeOffset;
            m_timeOffset = 0.0f;
            engine::Ref<Pattern> self(this);
            auto finished = [self](float leftover) {
                if (Pattern* pattern = self.Get()) {
                    pattern->m_timeOffset = leftover;
                    pattern->PlayNext();
                }
            };
            if (m_backWards)
                movement->PlayBackwards(finished, offset, m_speedMultiplier);
            else
                movement->Play(finished, offset, m_speedMultiplier);
            return;
        }
        if (m_timeOffset != offsetAtPassStart) {
            offsetAtPassStart = m_timeOffset;
            stepsWithoutChange = 0;
        } else if (++stepsWithoutChange > 2 * count) {
            m_timeOffset = 0.0f;
            return;
        }
    }
}

void Pattern::StopPattern() {
    if (m_current < 0 || m_current >= static_cast<int>(m_movements.size())) return;
    if (PatternMovement* movement = m_movements[static_cast<size_t>(m_current)].Get()) movement->Stop(false);
}

}  // namespace BNGameplay
