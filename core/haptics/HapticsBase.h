#pragma once
#include "core/haptics/HapticType.h"

namespace BNHaptics {

// A device's way to vibrate.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;
    virtual bool IsSupported() = 0;
    virtual void Trigger(HapticType type) = 0;
};

}  // namespace BNHaptics
