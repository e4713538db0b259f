#pragma once
#include <functional>

namespace BNCore {

class CoreUIInterface;
class IDeviceSettingsManager;

// The advertising-tracking prompt and its answer.
class IIDFAManager {
public:
    using Callback = std::function<void()>;

    virtual ~IIDFAManager() = default;
    virtual void Initialise(CoreUIInterface* coreUIInterface, IDeviceSettingsManager* deviceSettings) = 0;
    virtual void TryShowIDFAPopUp(Callback callback) = 0;
    virtual void TryShowSoftIDFAPopUp(Callback callback) = 0;
    virtual void TryShowHardIDFAPopUp(Callback callback) = 0;
    virtual void TryShowUsingTimeDelay(Callback callback) = 0;
    virtual bool IsIDFAAnswered() const = 0;
    virtual bool IsIDFARejected() const = 0;
    // Applies the tracking state already known from earlier runs.
    virtual void SetExistingTrackingEnabled() = 0;
};

}  // namespace BNCore
