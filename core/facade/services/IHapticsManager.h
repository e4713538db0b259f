#pragma once
#include <functional>

namespace BNHaptics {
// SELECTION 0 ... FAIL 7; the haptics module lists them.
enum class HapticType : int;
}  // namespace BNHaptics

namespace BNCore {

// Short vibration pulses.
class IHapticsManager {
public:
    virtual ~IHapticsManager() = default;
    virtual void Initialise() = 0;
    virtual void Trigger(BNHaptics::HapticType hapticType) = 0;
    virtual void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                              BNHaptics::HapticType hapticType, bool useRealTime,
                              std::function<void()> onComplete) = 0;
    virtual bool GetSupported() const = 0;
    virtual bool GetEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace BNCore
