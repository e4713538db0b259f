#pragma once
#include <string>
#include <vector>

#include "core/device/DeviceSettings.h"

namespace BNCore {

// The device settings as the native device-location and advertising-identifier plugins give them,
// reached through the engine's Android bridge. A plugin call that fails (no such class or method,
// an answer of the wrong kind) is logged by the bridge; the operation then answers what the
// platform-neutral base answers and caches nothing, so a later call tries the plugin again.
class AndroidDeviceSettings : public DeviceSettings {
public:
    static constexpr const char* CHINESE = "zh";
    static constexpr const char* TRADITIONAL = "Hant";
    static constexpr const char* TRADITIONAL_CHINESE = "zh_Hant";
    static constexpr const char* SIMPLIFIED_CHINESE = "zh_Hans";

    // The plugin's keyboard languages that name a known culture, in its order, built once.
    const std::vector<InstalledKeyboard>& GetKeyboards() override;
    // Answers at once when the identifier is known; otherwise also asks the plugin again.
    bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback) override;
    // The plugin's language tag as the app writes it: "zh_Hant" / "zh_Hans" for Chinese, else the
    // first two dash-separated parts joined by "_" ("en-GB" gives "en_GB", "sr-Latn-RS" "sr_Latn").
    std::string GetLanguageCode() override;
    // Raises RecievedCountryCode with the plugin's country.
    void RequestProductLocale(const std::string& productID) override;
    void RequestStoragePermision(const std::string& title, const std::string& body,
                                 const std::string& okay) override;
    bool HasStoragePermission() override;
    // The plugin's country as it comes.
    std::string GetRegion() override;

    // The language-code rule on its own, for a tag the plugin gave.
    static std::string LanguageCodeFromTag(const std::string& tag);

private:
    std::vector<InstalledKeyboard> m_emptyKeyboards;
};

}  // namespace BNCore
