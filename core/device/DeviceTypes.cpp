/*
 * Makes the device component types known to the engine's type registry through one call that takes
 * no arguments.
 */
#include "core/device/DeviceTypes.h"

#include "core/device/AppDelegateLoudspeaker.h"
#include "core/device/DeviceSettingsManager.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterDeviceTypes() {
    engine::TypeRegistry::Register<DeviceSettingsManager>();
    engine::TypeRegistry::Register<AppDelegateLoudspeaker>();
}

}  // namespace BNCore
