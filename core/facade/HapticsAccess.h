#pragma once
#include <functional>

#include "core/facade/ServiceRef.h"
#include "core/facade/services/IHapticsManager.h"

namespace BNCore {

// Haptic pulses; without a haptics manager nothing is felt and haptics read unsupported and off.
class HapticsAccess {
public:
    // The type a burst uses unless told otherwise (MEDIUM).
    static constexpr BNHaptics::HapticType DEFAULT_BURST_TYPE = static_cast<BNHaptics::HapticType>(2);

    explicit HapticsAccess(ServiceRef<IHapticsManager> hapticsManager);

    void Trigger(BNHaptics::HapticType hapticType);
    void TriggerBurst(int hapticBurstAmount = 15, float timeBetweenHapticsBurst = 0.1f,
                      BNHaptics::HapticType hapticType = DEFAULT_BURST_TYPE, bool useRealTime = false,
                      std::function<void()> onComplete = {});
    bool GetSupported() const;
    bool GetEnabled() const;
    void SetEnabled(bool enabled);
    IHapticsManager* GetHapticsManager() const { return m_hapticsManager.Get(); }

private:
    ServiceRef<IHapticsManager> m_hapticsManager;
};

}  // namespace BNCore
