/*
 * Passes haptic requests to the haptics manager and drops them when there is none. Nothing is
 * remembered here: without a manager, SetEnabled(true) is still followed by GetEnabled() answering
 * false.
 */
#include "core/facade/HapticsAccess.h"

#include <utility>

namespace BNCore {

HapticsAccess::HapticsAccess(ServiceRef<IHapticsManager> hapticsManager) {
    StoreIfEmpty(m_hapticsManager, hapticsManager);
}

void HapticsAccess::Trigger(BNHaptics::HapticType hapticType) {
    if (auto* manager = m_hapticsManager.Get()) manager->Trigger(hapticType);
}

// Without a manager onComplete is dropped and never called, so no game step may depend on it
// alone. The amount and the interval are handed on unchecked.
void HapticsAccess::TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst,
                                 BNHaptics::HapticType hapticType, bool useRealTime,
                                 std::function<void()> onComplete) {
    if (auto* manager = m_hapticsManager.Get())
        manager->TriggerBurst(hapticBurstAmount, timeBetweenHapticsBurst, hapticType, useRealTime,
                              std::move(onComplete));
}

bool HapticsAccess::GetSupported() const {
    auto* manager = m_hapticsManager.Get();
    return manager && manager->GetSupported();
}
bool HapticsAccess::GetEnabled() const {
    auto* manager = m_hapticsManager.Get();
    return manager && manager->GetEnabled();
}
void HapticsAccess::SetEnabled(bool enabled) {
    if (auto* manager = m_hapticsManager.Get()) manager->SetEnabled(enabled);
}

}  // namespace BNCore
