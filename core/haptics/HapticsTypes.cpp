/*
 * Registers the module's components with the type registry, which is why both component headers
 * are included here.
 */
#include "core/haptics/HapticsTypes.h"

#include "core/haptics/HapticsManager.h"
#include "core/haptics/TriggerHapticsAnimEvent.h"
#include "platform/engine/TypeRegistry.h"

namespace BNHaptics {

void RegisterHapticsTypes() {
    engine::TypeRegistry::Register<HapticsManager>();
    engine::TypeRegistry::Register<TriggerHapticsAnimEvent>();
}

}  // namespace BNHaptics
