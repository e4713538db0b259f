/*
 * Holds the time scale at 0 while the world's shared count of pauses is above zero: Awake adds
 * one, OnDestroy takes it away.
 */
#include "core/ui/PauseTimeScale.h"

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNCore {

void PauseTimeScale::Reflect(engine::TypeInfo<PauseTimeScale>&) {}

int PauseTimeScale::PauseCount() {
    engine::World* world = engine::World::Current();
    PauseTimeScaleCount* count = world ? world->FindService<PauseTimeScaleCount>() : nullptr;
    return count ? count->m_pauseCount : 0;
}

void PauseTimeScale::Awake() {
    ++GetWorld()->Service<PauseTimeScaleCount>().m_pauseCount;
    m_counted = true;
    engine::Time::SetTimeScale(0.0f);
}

void PauseTimeScale::OnDestroy() {
    // Without a preceding Awake nothing was counted, so nothing may be subtracted.
    if (!m_counted) return;
    m_counted = false;
    PauseTimeScaleCount* count = GetWorld()->FindService<PauseTimeScaleCount>();
    if (!count) return;
    // With two pauses alive, destroying one leaves 1 and time stays stopped; destroying the other
    // reaches 0 and sets the scale to 1.
    if (--count->m_pauseCount <= 0) engine::Time::SetTimeScale(1.0f);
}

}  // namespace BNCore
