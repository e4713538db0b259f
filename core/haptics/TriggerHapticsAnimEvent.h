#pragma once
#include "core/haptics/HapticType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeOf.h"

namespace BNHaptics {

// For animation event tracks: a pulse of the given type through Brenlo.
class TriggerHapticsAnimEvent : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<TriggerHapticsAnimEvent>& t);

    void TriggerHaptics(HapticType type);
};

}  // namespace BNHaptics
