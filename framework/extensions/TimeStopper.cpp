/*
 * Freezes scaled time, reading the old scale in Awake before zeroing it; a scale set by other code
 * meanwhile is overwritten.
 */
#include "framework/extensions/TimeStopper.h"

#include "platform/engine/Time.h"
#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void TimeStopper::Reflect(engine::TypeInfo<TimeStopper>&) {}

void TimeStopper::Awake() {
    m_timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void TimeStopper::Update() {
    engine::Time::SetTimeScale(0.0f);
}

void TimeStopper::OnDestroy() {
    engine::Time::SetTimeScale(m_timeScale);
}

}  // namespace BNGameplay
