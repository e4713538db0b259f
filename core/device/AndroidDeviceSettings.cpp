#include "core/device/AndroidDeviceSettings.h"

#include <algorithm>
#include <optional>

#include "core/device/CultureInfo.h"
#include "platform/device/AndroidBridge.h"
#include "platform/device/NativePluginNames.h"
#include "platform/engine/Log.h"

namespace BNCore {

namespace native = engine::native;

namespace {

engine::AndroidBridge& Bridge() {
    return engine::AndroidBridge::Get();
}

// The answer of a device-location call when it is a T; none when the call failed (already logged by
// the bridge) or answered another kind.
template <class T, class... A>
std::optional<T> AskLocation(const char* method, A&&... args) {
    std::optional<engine::BridgeValue> answer = Bridge().InvokeStatic(
        native::DEVICE_LOCATION_CLASS, method, engine::BridgeArgs{engine::BridgeValue(args)...});
    if (!answer) return std::nullopt;
    if (const T* value = answer->Get<T>()) return *value;
    engine::Log::Error(std::string("device location: ") + method + " answered " + answer->KindName() +
                       ", not " + engine::BridgeKindName<T>());
    return std::nullopt;
}

}  // namespace

std::string AndroidDeviceSettings::LanguageCodeFromTag(const std::string& tag) {
    if (tag.find(CHINESE) != std::string::npos)
        return tag.find(TRADITIONAL) != std::string::npos ? TRADITIONAL_CHINESE : SIMPLIFIED_CHINESE;
    const size_t first = tag.find('-');
    if (first == std::string::npos) return tag;
    const size_t second = tag.find('-', first + 1);
    const std::string part2 =
        tag.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return tag.substr(0, first) + "_" + part2;
}

const std::vector<InstalledKeyboard>& AndroidDeviceSettings::GetKeyboards() {
    if (m_keyboards) return *m_keyboards;
    const std::optional<int> count = AskLocation<int>(native::GET_NUM_KEYBOARDS);
    if (!count) return m_emptyKeyboards;
    std::vector<InstalledKeyboard> keyboards;
    for (int i = 0; i < *count; ++i) {
        std::optional<std::string> code = AskLocation<std::string>(native::GET_KEYBOARD_LANGUAGE, i);
        if (!code) return m_emptyKeyboards;  // a failed call leaves nothing cached
        std::replace(code->begin(), code->end(), '_', '-');
        if (code->empty()) continue;
        const std::optional<CultureInfo> culture = CultureInfo::Find(*code);
        if (!culture) continue;
        const CultureInfo named = culture->IsNeutralCulture() ? *culture : culture->Parent();
        keyboards.push_back({*code, named.NativeName()});
    }
    m_keyboards = std::move(keyboards);
    return *m_keyboards;
}

bool AndroidDeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback) {
    if (DeviceSettings::RunAdvertisingIdPlugin(std::move(callback))) return true;
    engine::AndroidBridge& bridge = Bridge();
    const std::optional<engine::BridgeValue> answer =
        bridge.InvokeStatic(native::ADVERTISING_ID_CLASS, native::GET_INSTANCE, {});
    const engine::AndroidObject* plugin = answer ? answer->Get<engine::AndroidObject>() : nullptr;
    if (!plugin || !*plugin) {
        engine::Log::Error("advertising identifier: no plugin instance; the request waits for a later one");
        return false;
    }
    const engine::AndroidObject instance = *plugin;
    const engine::AndroidObject activity = bridge.CurrentActivity();
    bridge.RunOnUiThread(activity, [instance, activity] {
        Bridge().Invoke(instance, native::REQUEST_ADVERTISING_ID,
                        engine::BridgeArgs{engine::BridgeValue(activity)});
    });
    return false;
}

std::string AndroidDeviceSettings::GetLanguageCode() {
    const std::optional<std::string> tag = AskLocation<std::string>(native::GET_LANGUAGE_CODE);
    return tag ? LanguageCodeFromTag(*tag) : DeviceSettings::GetLanguageCode();
}

void AndroidDeviceSettings::RequestProductLocale(const std::string&) {
    if (const std::optional<std::string> country = AskLocation<std::string>(native::GET_COUNTRY))
        SendRecievedCountryCodeEvent(*country);
}

void AndroidDeviceSettings::RequestStoragePermision(const std::string& title, const std::string& body,
                                                    const std::string& okay) {
    Bridge().InvokeStatic(native::DEVICE_LOCATION_CLASS, native::REQUEST_WRITE_EXTERNAL_STORAGE_PERMISSION,
                          engine::BridgeArgs{title, body, okay});
}

bool AndroidDeviceSettings::HasStoragePermission() {
    return AskLocation<bool>(native::CHECK_WRITE_EXTERNAL_PERMISSION).value_or(false);
}

std::string AndroidDeviceSettings::GetRegion() {
    return AskLocation<std::string>(native::GET_COUNTRY).value_or(std::string());
}

}  // namespace BNCore
