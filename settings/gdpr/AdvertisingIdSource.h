#pragma once
#include <functional>
#include <string>

namespace BNCore {
class IDeviceSettingsManager;
}

namespace BNGDPR {

// Where consent asks for the advertising identifier. The device settings of the core answer it; a
// device-settings service of another kind can offer it by also deriving from this.
class IAdvertisingIdSource {
public:
    using Callback = std::function<void(const std::string& advertisingId, bool trackingAllowed)>;
    virtual ~IAdvertisingIdSource() = default;
    // Answers at once, later or never.
    virtual void RunAdvertisingIdPlugin(Callback callback) = 0;
};

// Asks `deviceSettings` for the identifier when it can give one; nothing happens otherwise.
void RequestAdvertisingId(BNCore::IDeviceSettingsManager* deviceSettings,
                          IAdvertisingIdSource::Callback callback);

}  // namespace BNGDPR
