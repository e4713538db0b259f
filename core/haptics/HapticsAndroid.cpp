#include "core/haptics/HapticsAndroid.h"

#include "platform/device/AndroidBridge.h"
#include "platform/device/NativePluginNames.h"
#include "platform/device/SystemInfo.h"

namespace BNHaptics {

HapticsAndroid::HapticsAndroid() {
    engine::AndroidBridge& bridge = engine::AndroidBridge::Get();
    HapticFeedbackConstantsKey =
        bridge.GetStatic<int>(engine::native::HAPTIC_CONSTANTS_CLASS, engine::native::VIRTUAL_KEY);
    PlayerView = bridge.PlayerView();
}

bool HapticsAndroid::IsSupported() {
    return engine::SystemInfo::Get().SystemMemorySize() >= MIN_MEMORY_MB;
}

void HapticsAndroid::Trigger(HapticType) {
    // Every type is the same press feedback; whether the view performed it is of no interest.
    if (!PlayerView) return;
    engine::AndroidBridge::Get().Call(PlayerView, engine::native::PERFORM_HAPTIC_FEEDBACK,
                                      HapticFeedbackConstantsKey);
}

}  // namespace BNHaptics
