#pragma once
#include <functional>
#include <memory>

#include "core/facade/services/IHapticsManager.h"
#include "core/haptics/HapticType.h"
#include "core/haptics/HapticsBase.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeOf.h"

namespace engine {
class World;
}

namespace BNHaptics {

// Vibration pulses for presses and game moments, on the persistent object "Haptics". The player's
// switch is the saved "haptic_enabled" (bucket "BUCKET_HAPTIC_MANAGER", default on), read afresh
// each time; whether the device can vibrate is asked once, at Initialise. Each frame in which the
// primary pointer goes down on a selectable control (the event system's selected object) not
// tagged DONT_TRIGGER_HAPTIC_TAG gives a SELECTION pulse.
class HapticsManager : public engine::Behaviour {
public:
    using HapticType = BNHaptics::HapticType;
    static constexpr const char* OBJECT_NAME = "Haptics";
    static constexpr const char* DONT_TRIGGER_HAPTIC_TAG = "DontTriggerHaptic";
    static constexpr const char* ANALYTICS_CONTEXT = "Haptics";
    static constexpr int DEFAULT_BURST_AMOUNT = 15;
    static constexpr float DEFAULT_BURST_SPACING = 0.1f;

    static void Reflect(engine::TypeInfo<HapticsManager>& t);
    // Lets the boot's haptics step make the manager (call before the first scene loads).
    static void RegisterWithBoot(engine::World& world);

    // Makes the device back end (HapticsAndroid) and asks it once whether it can vibrate.
    void Initialise();
    // The same with a back end of the caller's choosing (none: nothing ever vibrates).
    void Initialise(std::unique_ptr<HapticsBase> backend);

    bool GetEnabled() const;
    // Saves the switch and reports the toggle.
    void SetEnabled(bool enabled);
    bool GetSupported() const { return m_supported; }

    // One pulse when there is a back end, it is supported and the switch is on.
    void Trigger(HapticType hapticType);
    // `hapticBurstAmount` pulses, each followed by a random pause in [0, spacing) seconds (real or
    // game time), then `onComplete`. A count of 0 or less calls `onComplete` at once.
    void TriggerBurst(int hapticBurstAmount = DEFAULT_BURST_AMOUNT,
                      float timeBetweenHapticsBurst = DEFAULT_BURST_SPACING,
                      HapticType hapticType = HapticType::MEDIUM, bool useRealTime = false,
                      std::function<void()> onComplete = {});

protected:
    void Update() override;

private:
    engine::Routine Burst(int count, float spacing, HapticType type, bool useRealTime,
                          std::function<void()> onComplete);

    std::unique_ptr<HapticsBase> m_haptics;
    bool m_supported = false;
};

// What the boot and the facade hold: forwards to the manager component, and answers "unsupported,
// off" and does nothing once the component is gone. Initialise makes the persistent "Haptics"
// object beside the boot object.
class HapticsManagerService : public BNCore::IHapticsManager {
public:
    void Initialise() override;
    void Trigger(HapticType hapticType) override;
    void TriggerBurst(int hapticBurstAmount, float timeBetweenHapticsBurst, HapticType hapticType,
                      bool useRealTime, std::function<void()> onComplete) override;
    bool GetSupported() const override;
    bool GetEnabled() const override;
    void SetEnabled(bool enabled) override;

    // The component, or none before Initialise or once it is gone.
    HapticsManager* GetManager() const { return m_manager.Get(); }

private:
    engine::Ref<HapticsManager> m_manager;
};

}  // namespace BNHaptics
