/*
 * Keeps the device settings reachable under one persistent, fixed-name object and turns the text
 * messages of native plugins into calls on them. The boot's factory runs Create, which reuses a
 * live manager or builds one, and wraps it in a handle. Plugin answers arrive at the reflected
 * On... methods, which pass them to the settings object or raise an event. Readers go from the
 * handle through the manager to the settings, and the handle looks the manager up again on each
 * call.
 */
#include "core/device/DeviceSettingsManager.h"

#include <cctype>
#include <optional>
#include <utility>

#include "core/boot/BootFactories.h"
#include "core/device/AndroidDeviceSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"

namespace BNCore {

namespace {

// Moves both ends inwards until they meet a non-blank: " True " gives begin 1, end 5 and so
// "True". Text of blanks alone ends with begin equal to end and yields an empty string.
std::string Trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// "True" / "False" in any case (surrounding blanks allowed); none for anything else.
std::optional<bool> ParseFlag(const std::string& text) {
    std::string lower = Trimmed(text);
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace

// The settings exist from construction on, so the message handlers and getters dereference
// m_settings without a check.
DeviceSettingsManager::DeviceSettingsManager() : m_settings(std::make_unique<AndroidDeviceSettings>()) {}

void DeviceSettingsManager::Reflect(engine::TypeInfo<DeviceSettingsManager>& t) {
    t.Method(engine::native::ON_PRODUCT_LOCALE_FETCHED, &DeviceSettingsManager::OnProductLocaleFetched)
        .Method(engine::native::ON_IDFA_RECEIVED, &DeviceSettingsManager::OnIDFAReceived)
        .Method(engine::native::ON_ADVERTISING_ID_RECEIVED, &DeviceSettingsManager::OnAdvertisingIDReceived);
}

void DeviceSettingsManager::RegisterWithBoot(engine::World& world) {
    // Create runs when the boot calls this factory, not at registration, so registering alone
    // makes no object.
    world.Service<BootFactories>().Register<IDeviceSettingsManager>(
        [] { return std::make_shared<DeviceSettingsHandle>(Create()); });
}

DeviceSettingsManager* DeviceSettingsManager::Find() {
    engine::World* world = engine::World::Current();
    engine::GameObject* object = world ? world->FindGameObject(OBJECT_NAME) : nullptr;
    return object ? object->GetComponent<DeviceSettingsManager>() : nullptr;
}

DeviceSettingsManager* DeviceSettingsManager::Create() {
    if (DeviceSettingsManager* existing = Find()) return existing;
    engine::GameObject* object = engine::GameObject::Create(OBJECT_NAME);
    engine::Object::DontDestroyOnLoad(object);
    return object->AddComponent<DeviceSettingsManager>();
}

void DeviceSettingsManager::SetSettings(std::unique_ptr<DeviceSettings> settings) {
    // A null argument is ignored, which keeps m_settings non-null. A successful replacement
    // destroys the old object, so references obtained earlier from Settings() must not be kept
    // across this call.
    if (settings) m_settings = std::move(settings);
}

void DeviceSettingsManager::OnProductLocaleFetched(std::string countryCode) {
    DeviceSettings::SendRecievedCountryCodeEvent(countryCode);
}

void DeviceSettingsManager::OnIDFAReceived(std::string status) {
    m_settings->HandleIDFAResponseReceived(status);
}

void DeviceSettingsManager::OnAdvertisingIDReceived(std::string result) {
    const size_t first = result.find('~');
    if (first == std::string::npos) {
        engine::Log::Warning("advertising identifier: answer without '~' ignored");
        return;
    }
    const size_t second = result.find('~', first + 1);
    // With "ab~True" the flag runs to the end of the text. With "ab~False~x" the separators are at
    // 2 and 8, so the length is 8 - 2 - 1 = 5 and whatever follows the second one is dropped.
    const std::string flagText =
        result.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    const std::optional<bool> allowed = ParseFlag(flagText);
    // Both rejections come before the settings are touched, so the identifier and the flag are
    // replaced together or not at all.
    if (!allowed) {
        engine::Log::Warning("advertising identifier: answer with an unreadable tracking flag ignored");
        return;
    }
    m_settings->SetAdvertisingInfo(result.substr(0, first), *allowed);
}

// ---------------------------------------------------------------- the boot's handle

bool DeviceSettingsHandle::RunAdvertisingIdPlugin(DeviceSettings::AdvertisingIdCallback callback) const {
    DeviceSettingsManager* manager = m_manager.Get();
    return manager && manager->Settings().RunAdvertisingIdPlugin(std::move(callback));
}

std::string DeviceSettingsHandle::GetLanguageCode() const {
    const DeviceSettingsManager* manager = m_manager.Get();
    // With the manager gone, a temporary base settings object supplies the language, so the
    // default is defined in one place.
    return manager ? manager->GetLanguageCode() : DeviceSettings().GetLanguageCode();
}

std::string DeviceSettingsHandle::GetRegion() const {
    const DeviceSettingsManager* manager = m_manager.Get();
    return manager ? manager->GetRegion() : std::string();
}

bool DeviceSettingsHandle::HasStoragePermission() const {
    const DeviceSettingsManager* manager = m_manager.Get();
    return manager && manager->HasStoragePermission();
}

bool DeviceSettingsHandle::IsIDFAHardPopUpAvailable() const {
    const DeviceSettingsManager* manager = m_manager.Get();
    return manager && manager->IsIDFAHardPopUpAvailable();
}

bool DeviceSettingsHandle::IsIDFASoftPopUpAvailable() const {
    const DeviceSettingsManager* manager = m_manager.Get();
    return manager && manager->IsIDFASoftPopUpAvailable();
}

}  // namespace BNCore
