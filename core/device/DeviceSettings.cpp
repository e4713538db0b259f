#include "core/device/DeviceSettings.h"

#include <utility>

#include "platform/device/SystemLanguage.h"

namespace BNCore {

void DeviceSettings::SendRecievedCountryCodeNetworkEvent(const std::string& code) {
    RecievedCountryCodeNetwork.Send(code);
}

void DeviceSettings::SendRecievedCountryCodeEvent(const std::string& code) {
    RecievedCountryCode.Send(code);
}

void DeviceSettings::SendIDFAReceivedEvent(bool trackingEnabled) {
    IDFAReceived.Send(trackingEnabled);
}

const std::vector<InstalledKeyboard>& DeviceSettings::GetKeyboards() {
    if (!m_keyboards) m_keyboards = std::vector<InstalledKeyboard>{{"en_GB", "English"}};
    return *m_keyboards;
}

bool DeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    if (m_advertisingId.empty()) {
        if (callback) advertisingIdCallback.push_back(std::move(callback));
        return false;
    }
    if (callback) callback(m_advertisingId, m_isTrackingAllowed);
    return true;
}

std::string DeviceSettings::GetLanguageCode() {
    return "en_GB";
}

void DeviceSettings::RequestProductLocale(const std::string&) {
    SendRecievedCountryCodeEvent("GB");
}

void DeviceSettings::RequestStoragePermision(const std::string&, const std::string&, const std::string&) {}

void DeviceSettings::SetAdvertisingInfo(const std::string& advertisingId, bool isTrackingAllowed) {
    m_advertisingId = advertisingId;
    m_isTrackingAllowed = isTrackingAllowed;
    // Taken first: a callback that asks again must not find itself still waiting.
    std::vector<AdvertisingIdCallback> waiting = std::move(advertisingIdCallback);
    advertisingIdCallback.clear();
    for (const AdvertisingIdCallback& callback : waiting) callback(m_advertisingId, m_isTrackingAllowed);
}

std::string DeviceSettings::GetLanguageCodeFromSystemLanguage() {
    using L = engine::SystemLanguage;
    switch (engine::CurrentSystemLanguage()) {
        case L::Arabic:
            return "ar";
        case L::Danish:
            return "da";
        case L::Dutch:
            return "nl";
        case L::French:
            return "fr";
        case L::German:
            return "de";
        case L::Italian:
            return "it";
        case L::Japanese:
            return "ja";
        case L::Korean:
            return "ko";
        case L::Polish:
            return "pl";
        case L::Portuguese:
            return "pt_BR";
        case L::Russian:
            return "ru";
        case L::Spanish:
            return "es";
        case L::Swedish:
            return "sv";
        case L::Turkish:
            return "tr";
        case L::ChineseSimplified:
            return "zh_Hans";
        case L::ChineseTraditional:
            return "zh_Hant";
        default:
            return "en_GB";
    }
}

}  // namespace BNCore
