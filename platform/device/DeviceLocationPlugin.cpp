/*
 * Holds the locale and the keyboard list that the device-location handlers read, and forwards
 * storage permission calls to Permissions. The constructor goes through SetLocale, so the list has
 * one entry from the start.
 */
#include "platform/device/DeviceLocationPlugin.h"

#include "platform/device/Permissions.h"
#include "platform/engine/World.h"

namespace engine {

DeviceLocationPlugin::DeviceLocationPlugin(World& world) : m_world(world) {
    SetLocale(DeviceLocale::FromEnvironment());
}

DeviceLocationPlugin& DeviceLocationPlugin::Get() {
    return World::Require().Service<DeviceLocationPlugin>();
}

bool DeviceLocationPlugin::HasStoragePermission() const {
    return m_world.Service<Permissions>().HasUserAuthorizedPermission(Permissions::WRITE_EXTERNAL_STORAGE);
}

void DeviceLocationPlugin::RequestStoragePermission() {
    ++m_storageRequests;
    m_world.Service<Permissions>().RequestUserPermission(Permissions::WRITE_EXTERNAL_STORAGE);
}

void DeviceLocationPlugin::SetLocale(DeviceLocale locale) {
    m_locale = std::move(locale);
    // Built from m_locale because the parameter has been moved from by now.
    m_keyboards = {m_locale.KeyboardCode()};
}

}  // namespace engine
