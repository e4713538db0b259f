#pragma once
#include <string>
#include <vector>

#include "platform/device/DeviceLocale.h"
#include "platform/engine/WorldService.h"

namespace engine {

class World;

// The desktop's device-location plugin: country and language from the process locale, the
// keyboard list (one keyboard in the locale's language unless set), and the storage permission
// from Permissions (held). The bridge handlers of its class read this service.
class DeviceLocationPlugin : public WorldService {
public:
    explicit DeviceLocationPlugin(World& world);
    static DeviceLocationPlugin& Get();

    // "GB"; empty when the locale names no country.
    const std::string& Country() const { return m_locale.country; }
    // "en-GB", "zh-Hant-TW".
    std::string LanguageCode() const { return m_locale.LanguageTag(); }
    // Keyboard languages as the phone lists them ("en_GB").
    const std::vector<std::string>& Keyboards() const { return m_keyboards; }
    bool HasStoragePermission() const;
    // Shows nothing on the desktop; the permission is requested (and so held).
    void RequestStoragePermission();
    int StoragePermissionRequests() const { return m_storageRequests; }

    const DeviceLocale& Locale() const { return m_locale; }
    // Also resets the keyboards to the locale's one.
    void SetLocale(DeviceLocale locale);
    void SetKeyboards(std::vector<std::string> keyboards) { m_keyboards = std::move(keyboards); }

private:
    World& m_world;
    DeviceLocale m_locale;
    std::vector<std::string> m_keyboards;
    int m_storageRequests = 0;
};

}  // namespace engine
