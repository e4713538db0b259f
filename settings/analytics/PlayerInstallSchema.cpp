/*
 * Fills the install event entirely in its constructor with the name, device platform and app
 * version, taking no input from the caller.
 */
#include "settings/analytics/PlayerInstallSchema.h"

#include "platform/device/AppVersion.h"
#include "settings/analytics/DevicePlatform.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

PlayerInstallSchema::PlayerInstallSchema() {
    m_eventName = "player_install";
    SetDictValue<P::GameDevicePlatform>(std::string(DEVICE_PLATFORM));
    SetDictValue<P::GameDeviceVersion>(std::string(engine::APP_VERSION));
}

}  // namespace BNAnalytics
