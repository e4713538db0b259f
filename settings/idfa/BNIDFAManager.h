#pragma once
#include "core/facade/services/IIDFAManager.h"

namespace engine {
class World;
}

namespace BNCore {

// The advertising-tracking prompt on a platform without one: nothing is ever answered or refused,
// every request to show the prompt finishes at once, and the tracking-completed event is raised as
// soon as the manager starts.
class BNIDFAManager : public IIDFAManager {
public:
    // Lets the boot make this service (a maker for IIDFAManager in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);

    void Initialise(CoreUIInterface* coreUIInterface, IDeviceSettingsManager* deviceSettings) override;
    void TryShowIDFAPopUp(Callback callback) override { Finish(callback); }
    void TryShowSoftIDFAPopUp(Callback callback) override { Finish(callback); }
    void TryShowHardIDFAPopUp(Callback callback) override { Finish(callback); }
    void TryShowUsingTimeDelay(Callback callback) override { Finish(callback); }
    bool IsIDFAAnswered() const override { return false; }
    bool IsIDFARejected() const override { return false; }
    void SetExistingTrackingEnabled() override {}

private:
    static void Finish(const Callback& callback) {
        if (callback) callback();
    }
};

}  // namespace BNCore
