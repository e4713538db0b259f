/*
 * Connects the class and method names called over the Android bridge to world services. Four
 * Install functions register the handlers; a handler unpacks its arguments by position with
 * BridgeArg, calls its service and returns the result, or an empty BridgeValue where there is
 * none. The handlers hold the world by reference, and the advertising one holds the bridge too, so
 * both must outlive the registrations.
 */
#include "platform/device/DesktopPlugins.h"

#include "platform/device/AdvertisingIdPlugin.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/DeviceLocationPlugin.h"
#include "platform/device/HapticFeedback.h"
#include "platform/device/LifecycleBroadcaster.h"
#include "platform/device/NativePluginNames.h"
#include "platform/engine/Error.h"
#include "platform/engine/World.h"

namespace engine {

namespace {

void InstallDeviceLocation(AndroidBridge& bridge, World& world) {
    const std::string cls = native::DEVICE_LOCATION_CLASS;
    // Copied into the handlers below, each copy holding a reference to the world. The explicit
    // return type matters: without it the lambda would deduce a value and try to copy the service.
    auto plugin = [&world]() -> DeviceLocationPlugin& { return world.Service<DeviceLocationPlugin>(); };
    bridge.RegisterStatic(cls, native::GET_COUNTRY,
                          [plugin](const BridgeArgs&) { return plugin().Country(); });
    bridge.RegisterStatic(cls, native::GET_LANGUAGE_CODE,
                          [plugin](const BridgeArgs&) { return plugin().LanguageCode(); });
    bridge.RegisterStatic(cls, native::GET_NUM_KEYBOARDS, [plugin](const BridgeArgs&) {
        // Cast to int, the type the index argument of the keyboard-language handler has, so a
        // caller can walk from 0 to the count minus 1.
        return static_cast<int>(plugin().Keyboards().size());
    });
    bridge.RegisterStatic(cls, native::GET_KEYBOARD_LANGUAGE, [plugin](const BridgeArgs& args) {
        const int index = BridgeArg<int>(args, 0);
        const auto& keyboards = plugin().Keyboards();
        // The sign is tested before the cast, so only non-negative numbers are compared. With one
        // keyboard, index 0 passes while -1 and 1 throw.
        if (index < 0 || static_cast<size_t>(index) >= keyboards.size()) {
            throw Error("keyboard index " + std::to_string(index) + " out of range");
        }
        // The lambda's deduced return type is a plain std::string, so the result is a copy that a
        // later SetKeyboards can't leave dangling.
        return keyboards[static_cast<size_t>(index)];
    });
    bridge.RegisterStatic(cls, native::CHECK_WRITE_EXTERNAL_PERMISSION,
                          [plugin](const BridgeArgs&) { return plugin().HasStoragePermission(); });
    bridge.RegisterStatic(cls, native::REQUEST_WRITE_EXTERNAL_STORAGE_PERMISSION,
                          [plugin](const BridgeArgs& args) {
                              // The dialog's title, body and button texts: checked, shown by nobody on the
                              // desktop.
                              BridgeArg<std::string>(args, 0);
                              BridgeArg<std::string>(args, 1);
                              BridgeArg<std::string>(args, 2);
                              plugin().RequestStoragePermission();
                              return BridgeValue{};
                          });
}

void InstallAdvertisingId(AndroidBridge& bridge, World& world) {
    bridge.RegisterStatic(native::ADVERTISING_ID_CLASS, native::GET_INSTANCE,
                          [&world, &bridge](const BridgeArgs&) {
                              return world.Service<AdvertisingIdPlugin>().Instance(bridge);
                          });
    bridge.RegisterInstance(native::ADVERTISING_ID_CLASS, native::REQUEST_ADVERTISING_ID,
                            [&world](const AndroidObject&, const BridgeArgs& args) {
                                // An object that tests false is refused before the service is
                                // reached, so a call without an activity starts no request.
                                if (!BridgeArg<AndroidObject>(args, 0))
                                    throw Error("needs the current activity");
                                world.Service<AdvertisingIdPlugin>().Request();
                                return BridgeValue{};
                            });
}

void InstallBroadcaster(AndroidBridge& bridge, World& world) {
    bridge.RegisterStatic(native::BROADCAST_CLASS, native::BROADCAST_START, [&world](const BridgeArgs&) {
        world.Service<LifecycleBroadcaster>().Start();
        return BridgeValue{};
    });
}

void InstallHaptics(AndroidBridge& bridge, World& world) {
    // A caller reads this constant and hands it back to the view method below, which passes the
    // number on unchanged.
    bridge.RegisterStaticField(native::HAPTIC_CONSTANTS_CLASS, native::VIRTUAL_KEY,
                               native::VIRTUAL_KEY_VALUE);
    bridge.RegisterInstance(AndroidBridge::VIEW_CLASS, native::PERFORM_HAPTIC_FEEDBACK,
                            [&world](const AndroidObject&, const BridgeArgs& args) {
                                world.Service<HapticFeedback>().Perform(BridgeArg<int>(args, 0));
                                // The answer is true for any constant, since Perform only appends
                                // the number to its list and reports nothing back.
                                return BridgeValue(true);
                            });
}

}  // namespace

void InstallDesktopPlugins(AndroidBridge& bridge, World& world) {
    InstallDeviceLocation(bridge, world);
    InstallAdvertisingId(bridge, world);
    InstallBroadcaster(bridge, world);
    InstallHaptics(bridge, world);
}

}  // namespace engine
