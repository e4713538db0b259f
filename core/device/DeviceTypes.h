#pragma once

namespace BNCore {

// Registers the device components (DeviceSettingsManager, AppDelegateLoudspeaker) with the engine.
void RegisterDeviceTypes();

}  // namespace BNCore
