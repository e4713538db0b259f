#pragma once
#include <memory>
#include <string>

#include "core/device/DeviceSettings.h"
#include "core/facade/services/IDeviceSettingsManager.h"
#include "platform/device/NativePluginNames.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace engine {
class World;
}

namespace BNCore {

// Owns the device settings for the run, on a persistent object whose name is fixed because the
// native plugins address their answers to it: "DeviceSettingsManager". The settings object is made
// with the component; no initialisation follows.
class DeviceSettingsManager : public engine::Behaviour, public IDeviceSettingsManager {
public:
    static constexpr const char* OBJECT_NAME = engine::native::DEVICE_SETTINGS_OBJECT;

    DeviceSettingsManager();
    static void Reflect(engine::TypeInfo<DeviceSettingsManager>& t);
    // Lets the boot make this service: the maker creates the persistent object (see Create) and
    // hands the boot a handle that reads as inert once the component is gone.
    static void RegisterWithBoot(engine::World& world);
    // The live manager of the current world, made on a new persistent object when there is none.
    static DeviceSettingsManager* Create();
    // The live manager of the current world, or null.
    static DeviceSettingsManager* Find();

    DeviceSettings& Settings() const { return *m_settings; }
    // Replaces the settings object (a test's, or another platform's).
    void SetSettings(std::unique_ptr<DeviceSettings> settings);

    // --- native messages (reflected under their message names, one text argument) ---
    // "_OnProductLocaleFetched": raises RecievedCountryCode with the code.
    void OnProductLocaleFetched(std::string countryCode);
    // "_OnIDFAReceived": hands the status to the settings.
    void OnIDFAReceived(std::string status);
    // "_OnAdvertisingIDReceived": "<id>~<True|False>" (the flag in any case). Stores both and
    // answers every waiting caller; a text without "~" or with another flag changes nothing.
    void OnAdvertisingIDReceived(std::string result);

    // --- IDeviceSettingsManager ---
    std::string GetLanguageCode() const override { return m_settings->GetLanguageCode(); }
    std::string GetRegion() const override { return m_settings->GetRegion(); }
    bool HasStoragePermission() const override { return m_settings->HasStoragePermission(); }
    bool IsIDFAHardPopUpAvailable() const override { return m_settings->IsHardIDFAAvailable(); }
    bool IsIDFASoftPopUpAvailable() const override { return m_settings->IsSoftIDFAAvailable(); }

private:
    std::unique_ptr<DeviceSettings> m_settings;
};

// How the boot and the facade hold the device settings: a plain service object that forwards to the
// manager while it lives and answers the base defaults (language "en_GB", no region, no storage
// permission, no tracking prompts) once it is gone.
class DeviceSettingsHandle final : public IDeviceSettingsManager {
public:
    explicit DeviceSettingsHandle(DeviceSettingsManager* manager) : m_manager(manager) {}

    DeviceSettingsManager* Manager() const { return m_manager.Get(); }
    // The advertising identifier for the callers above the core (player creation, consent): as
    // DeviceSettings::RunAdvertisingIdPlugin; false, with nobody called, once the manager is gone.
    bool RunAdvertisingIdPlugin(DeviceSettings::AdvertisingIdCallback callback) const;
    std::string GetLanguageCode() const override;
    std::string GetRegion() const override;
    bool HasStoragePermission() const override;
    bool IsIDFAHardPopUpAvailable() const override;
    bool IsIDFASoftPopUpAvailable() const override;

private:
    engine::Ref<DeviceSettingsManager> m_manager;
};

}  // namespace BNCore
