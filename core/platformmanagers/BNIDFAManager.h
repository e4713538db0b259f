#pragma once
#include "core/facade/services/IIDFAManager.h"

namespace engine {
class World;
}

namespace BNCore::IDFA {

// The advertising-tracking prompt. This platform has no hard prompt, so nothing is ever answered
// or refused; every request to show a prompt finishes at once, and the tracking-completed event is
// raised as soon as the manager starts. Keeps no state: the answers, where a device has a prompt,
// are the typed booleans "IDFA_HARD_ANSWERED" (default false) and "IDFA_HARD_ACCEPTED" (default
// true) of the save store, read when asked.
class BNIDFAManager : public IIDFAManager {
public:
    static constexpr const char* IDFA_HARD_ANSWERED = "IDFA_HARD_ANSWERED";
    static constexpr const char* IDFA_HARD_ACCEPTED = "IDFA_HARD_ACCEPTED";

    // Lets the boot make this service (a maker for IIDFAManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    void Initialise(CoreUIInterface* coreUIInterface, IDeviceSettingsManager* deviceSettings) override;
    void TryShowIDFAPopUp(Callback callback) override { Finish(callback); }
    void TryShowSoftIDFAPopUp(Callback callback) override { Finish(callback); }
    void TryShowHardIDFAPopUp(Callback callback) override { Finish(callback); }
    void TryShowUsingTimeDelay(Callback callback) override { Finish(callback); }
    bool IsIDFAAnswered() const override;
    bool IsIDFARejected() const override;
    void SetExistingTrackingEnabled() override {}

private:
    static void Finish(const Callback& callback) {
        if (callback) callback();
    }
};

}  // namespace BNCore::IDFA
