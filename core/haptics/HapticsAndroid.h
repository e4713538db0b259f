#pragma once
#include "core/haptics/HapticsBase.h"
#include "platform/device/BridgeValue.h"

namespace BNHaptics {

// Haptics through the player view's virtual-key feedback. Only devices with at least
// MIN_MEMORY_MB of memory vibrate; every type gives the same feedback.
class HapticsAndroid : public HapticsBase {
public:
    static constexpr int MIN_MEMORY_MB = 1024;

    // Reads the feedback constant and the player view through the current world's bridge.
    HapticsAndroid();

    bool IsSupported() override;
    void Trigger(HapticType type) override;

    int GetHapticFeedbackConstantsKey() const { return HapticFeedbackConstantsKey; }

private:
    int HapticFeedbackConstantsKey = 0;
    engine::AndroidObject PlayerView;
};

}  // namespace BNHaptics
