#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace BNCore {

// One keyboard language the device has installed.
struct InstalledKeyboard {
    std::string languageID;  // a culture code with a dash ("en-GB")
    std::string languageDisplayName;

    bool operator==(const InstalledKeyboard&) const = default;
};

// What the device tells about itself: language and region, keyboards, the storage permission and the
// advertising identifier with its tracking flag. This is the platform-neutral base; a platform's
// settings override what its native plugins know. The identifier is kept for the run, never saved.
class DeviceSettings {
public:
    using AdvertisingIdCallback =
        std::function<void(const std::string& advertisingId, bool isTrackingAllowed)>;

    // Codes the app offers; nothing reads them.
    static constexpr std::array<const char*, 25> s_supportedLanguages{
        "en",     "en-GB",   "ja-JP", "it", "it-IT", "pt",    "pt-BR", "ru-RU", "es",
        "es-ES",  "fr",      "fr-FR", "de", "de-DE", "ko-KR", "tr-TR", "ar",    "zh-chs",
        "zh-cht", "zh-Hant", "nl",    "an", "da",    "pl",    "sv"};

    // Never raised here.
    inline static engine::Event<std::string> RecievedCountryCodeNetwork;
    // The product locale's country code.
    inline static engine::Event<std::string> RecievedCountryCode;
    // Whether tracking is enabled, as a tracking prompt answered; never raised on this platform.
    inline static engine::Event<bool> IDFAReceived;
    static void SendRecievedCountryCodeNetworkEvent(const std::string& code);
    static void SendRecievedCountryCodeEvent(const std::string& code);
    static void SendIDFAReceivedEvent(bool trackingEnabled);

    virtual ~DeviceSettings() = default;

    // Built on the first call and kept: one keyboard, "en_GB" named "English".
    virtual const std::vector<InstalledKeyboard>& GetKeyboards();
    // Calls `callback` at once with the identifier and returns true when the identifier is known;
    // otherwise keeps it until the identifier arrives and returns false.
    virtual bool RunAdvertisingIdPlugin(AdvertisingIdCallback callback);
    // "en_GB".
    virtual std::string GetLanguageCode();
    // Raises RecievedCountryCode with "GB".
    virtual void RequestProductLocale(const std::string& productID);
    virtual void RequestCountryCodeFromNetwork() {}
    virtual void RequestStoragePermision(const std::string& title, const std::string& body,
                                         const std::string& okay);
    virtual void RequestIDFA() {}
    virtual void SetAdvertiserTrackingEnabled(bool /*trackingEnabled*/) {}
    virtual bool IsHardIDFAAvailable() { return false; }
    virtual bool IsSoftIDFAAvailable() { return false; }
    virtual bool HasStoragePermission() { return false; }
    virtual float OSVersionNumberAsFloat() { return 0.0f; }
    virtual std::string ShortOSVersionNumber() { return {}; }
    // Empty text.
    virtual std::string GetRegion() { return {}; }
    virtual void HandleIDFAResponseReceived(const std::string& /*status*/) {}

    // Stores the identifier and flag, then calls and forgets every waiting callback with them.
    void SetAdvertisingInfo(const std::string& advertisingId, bool isTrackingAllowed);
    const std::string& GetAdvertisingId() const { return m_advertisingId; }
    bool IsTrackingAllowed() const { return m_isTrackingAllowed; }
    size_t WaitingAdvertisingIdCallbacks() const { return advertisingIdCallback.size(); }

    // The app's language code for the system language: "ar", "da", "nl", "fr", "de", "it", "ja",
    // "ko", "pl", "pt_BR", "ru", "es", "sv", "tr", "zh_Hans", "zh_Hant"; "en_GB" for any other.
    static std::string GetLanguageCodeFromSystemLanguage();

protected:
    std::string m_advertisingId;
    bool m_isTrackingAllowed = false;
    std::vector<AdvertisingIdCallback> advertisingIdCallback;
    std::optional<std::vector<InstalledKeyboard>> m_keyboards;
};

}  // namespace BNCore
