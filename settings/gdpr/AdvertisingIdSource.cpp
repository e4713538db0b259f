/*
 * Routes a request for the advertising identifier by the run-time type of the device-settings
 * object.
 */
#include "settings/gdpr/AdvertisingIdSource.h"

#include <utility>

#include "core/device/DeviceSettingsManager.h"
#include "core/facade/services/IDeviceSettingsManager.h"

namespace BNGDPR {

void RequestAdvertisingId(BNCore::IDeviceSettingsManager* deviceSettings,
                          IAdvertisingIdSource::Callback callback) {
    if (!deviceSettings || !callback) return;
    // The core's handle is tried first and ends the call, so the callback is moved into one
    // receiver at most.
    if (auto* handle = dynamic_cast<BNCore::DeviceSettingsHandle*>(deviceSettings)) {
        handle->RunAdvertisingIdPlugin(std::move(callback));
        return;
    }
    if (auto* source = dynamic_cast<IAdvertisingIdSource*>(deviceSettings))
        source->RunAdvertisingIdPlugin(std::move(callback));
}

}  // namespace BNGDPR
