/*
 * Publishes TriggerHaptics under a reflected name and passes the pulse to Brenlo, holding no
 * manager itself.
 */
#include "core/haptics/TriggerHapticsAnimEvent.h"

#include "core/brenlo/Brenlo.h"
#include "platform/engine/TypeInfo.h"

namespace BNHaptics {

void TriggerHapticsAnimEvent::Reflect(engine::TypeInfo<TriggerHapticsAnimEvent>& t) {
    // Lookups by name depend on this string, not on the C++ identifier.
    t.Method("TriggerHaptics", &TriggerHapticsAnimEvent::TriggerHaptics);
}

void TriggerHapticsAnimEvent::TriggerHaptics(HapticType type) {
    Brenlo::TriggerHaptics(type);
}

}  // namespace BNHaptics
