#pragma once

namespace BNHaptics {

// The haptics module's components (HapticsManager, TriggerHapticsAnimEvent). Idempotent.
void RegisterHapticsTypes();

}  // namespace BNHaptics
