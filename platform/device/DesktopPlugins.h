#pragma once

namespace engine {

class AndroidBridge;
class World;

// Registers the desktop stand-ins on a new bridge: the device-location, advertising-identifier
// and lifecycle-broadcaster plugins (see NativePluginNames.h for their calls) and the player
// view's haptic feedback with its constant. Each handler reaches its plugin's world service when
// called, so a plugin's state is made on first use.
void InstallDesktopPlugins(AndroidBridge& bridge, World& world);

}  // namespace engine
