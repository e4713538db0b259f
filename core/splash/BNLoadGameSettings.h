#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeOf.h"

namespace BNGameCore {

// The settings wait, on the loading screen: holds the load manager's registry until a remote
// settings document arrives or a boot-count dependent time runs out (2.5 s on the first boot, the
// document's "timeoutOnSubsequentBoots" or 1 s later), counted in unscaled time at most 1/30 s per
// frame so a stalled frame cannot eat the wait at once.
class BNLoadGameSettings : public engine::Behaviour {
public:
    static constexpr int64_t TIME_WAIT_MS_FIRST_BOOT = 2500;
    static constexpr int64_t TIME_WAIT_MS_OTHER_BOOT = 1000;
    static constexpr double MAX_FRAME_STEP = 1.0 / 30.0;

    // Raised when the wait runs out.
    inline static engine::Event<> OnTimerRunOut;

    static void Reflect(engine::TypeInfo<BNLoadGameSettings>& t);
    // When the settings wait started (epoch ms), or -1 before.
    static int64_t LoadingStartTime();
    // The boot count (total boots) the wait and the settings report use: 0 without use statistics.
    static int32_t BootCount();

    double GetTimeRemaining() const { return m_timeRemaining; }

protected:
    void Start() override;
    void Update() override;

private:
    void HandleGameSettingsUpdated();
    void TimeOut();
    void Unregister();

    double m_timeRemaining = 0.0;  // seconds
    engine::Subscription m_settingsUpdated;
};

}  // namespace BNGameCore
