/*
 * Gives game code one entry point to the core services: saved values, device facts, notifications,
 * UI, tracking prompts, network, input and web resources. The constructor takes over the service
 * references, and each method then looks up the one it needs and forwards the call. A missing
 * service never stops the caller: commands do nothing, and queries return a neutral answer such as
 * the caller's default, null, false or an empty optional. The services are independent here, so
 * one may be absent while the others work.
 */
#include "core/facade/CoreAccess.h"

#include <utility>

namespace BNCore {

CoreAccess::CoreAccess(const CoreServices& services) {
    // Each reference is handled separately, so a new service needs a line here as well as its
    // member; otherwise the methods using it would behave as if it were absent.
    StoreIfEmpty(m_saveDataManager, services.saveDataManager);
    StoreIfEmpty(m_useStatsManager, services.useStatsManager);
    StoreIfEmpty(m_deviceSettingsManager, services.deviceSettingsManager);
    StoreIfEmpty(m_localPushNotification, services.localPushNotification);
    StoreIfEmpty(m_coreUI, services.coreUI);
    StoreIfEmpty(m_inputController, services.inputController);
    StoreIfEmpty(m_networkSettingsManager, services.networkSettingsManager);
    StoreIfEmpty(m_idfaManager, services.idfaManager);
    StoreIfEmpty(m_webResourcesManager, services.webResourcesManager);
}

// ---------------------------------------------------------------- save values

int32_t CoreAccess::GetInt(const std::string& bucketKey, int32_t defaultValue,
                           const std::string& subKey) const {
    // The save manager expects the sub-key before the default, while this signature has it last.
    // In GetString and SetString both are strings, so swapping them there would compile unnoticed.
    auto* save = m_saveDataManager.Get();
    return save ? save->GetInt(bucketKey, subKey, defaultValue) : defaultValue;
}
int64_t CoreAccess::GetLong(const std::string& bucketKey, int64_t defaultValue,
                            const std::string& subKey) const {
    auto* save = m_saveDataManager.Get();
    // The caller's default serves two cases: it is returned directly when there is no save
    // manager, and otherwise handed on for the manager to use.
    return save ? save->GetLong(bucketKey, subKey, defaultValue) : defaultValue;
}
std::string CoreAccess::GetString(const std::string& bucketKey, const std::string& defaultValue,
                                  const std::string& subKey) const {
    auto* save = m_saveDataManager.Get();
    return save ? save->GetString(bucketKey, subKey, defaultValue) : defaultValue;
}
bool CoreAccess::GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey) const {
    auto* save = m_saveDataManager.Get();
    return save ? save->GetBool(bucketKey, subKey, defaultValue) : defaultValue;
}
float CoreAccess::GetFloat(const std::string& bucketKey, float defaultValue,
                           const std::string& subKey) const {
    auto* save = m_saveDataManager.Get();
    return save ? save->GetFloat(bucketKey, subKey, defaultValue) : defaultValue;
}
void CoreAccess::SetInt(const std::string& bucketKey, int32_t value, const std::string& subKey) {
    // Without a save manager the value is dropped silently, and a later read returns the default
    // given to that read.
    if (auto* save = m_saveDataManager.Get()) save->SetInt(bucketKey, subKey, value);
}
void CoreAccess::SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey) {
    if (auto* save = m_saveDataManager.Get()) save->SetLong(bucketKey, subKey, value);
}
void CoreAccess::SetString(const std::string& bucketKey, const std::string& value,
                           const std::string& subKey) {
    if (auto* save = m_saveDataManager.Get()) save->SetString(bucketKey, subKey, value);
}
void CoreAccess::SetBool(const std::string& bucketKey, bool value, const std::string& subKey) {
    if (auto* save = m_saveDataManager.Get()) save->SetBool(bucketKey, subKey, value);
}
void CoreAccess::SetFloat(const std::string& bucketKey, float value, const std::string& subKey) {
    if (auto* save = m_saveDataManager.Get()) save->SetFloat(bucketKey, subKey, value);
}
void CoreAccess::DeleteKey(const std::string& bucketKey, const std::string& subKey) {
    if (auto* save = m_saveDataManager.Get()) save->DeleteKey(bucketKey, subKey);
}
void CoreAccess::SaveBucketData() {
    // Separate from the setters, none of which calls it, so callers that need an explicit save
    // request one here.
    if (auto* save = m_saveDataManager.Get()) save->Save();
}

// ---------------------------------------------------------------- device and notifications

std::optional<std::string> CoreAccess::DeviceGetLanguageCode() const {
    auto* device = m_deviceSettingsManager.Get();
    // An empty optional means there is no device service. The service's own answer is wrapped
    // unchanged.
    return device ? std::optional<std::string>(device->GetLanguageCode()) : std::nullopt;
}
std::optional<std::string> CoreAccess::DeviceGetRegion() const {
    auto* device = m_deviceSettingsManager.Get();
    // An empty string and an empty optional differ here: a device handle whose manager is gone
    // still answers, with an empty region, so the optional holds "". Callers should test both.
    return device ? std::optional<std::string>(device->GetRegion()) : std::nullopt;
}
void CoreAccess::CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                             const std::string& messageBody, const std::string& cancelKey) {
    if (auto* notifications = m_localPushNotification.Get())
        notifications->CreateLocalPushNotification(inMilisecons, title, messageBody, cancelKey);
}

// ---------------------------------------------------------------- core UI

void CoreAccess::ShowPopUpInfo(std::function<void()> closedCallback,
                               std::optional<std::string> overrideBodyText) {
    // Without a core UI no popup opens and closedCallback is never called, so a flow that
    // continues from the callback would stall.
    if (auto* ui = m_coreUI.Get()) ui->ShowInfoPopUp(std::move(closedCallback), std::move(overrideBodyText));
}
engine::Canvas* CoreAccess::GetCanvas() const {
    auto* ui = m_coreUI.Get();
    // Null when there is no core UI, so callers check before using the canvas.
    return ui ? ui->GetCanvas() : nullptr;
}
void CoreAccess::SetCanvas(engine::Canvas* canvas) {
    if (auto* ui = m_coreUI.Get()) ui->SetCanvas(canvas);
}
void CoreAccess::SetCanvasDontDestroy() {
    if (auto* ui = m_coreUI.Get()) ui->SetCanvasDontDestroy();
}

// ---------------------------------------------------------------- tracking

void CoreAccess::TryShowIDFAPopUp(IIDFAManager::Callback callback) {
    // With no tracking manager the callback is dropped without a call, as in the three variants
    // below. Callers that must go on regardless cannot rely on it alone.
    if (auto* idfa = m_idfaManager.Get()) idfa->TryShowIDFAPopUp(std::move(callback));
}
void CoreAccess::TryShowIDFASoftPopUp(IIDFAManager::Callback callback) {
    if (auto* idfa = m_idfaManager.Get()) idfa->TryShowSoftIDFAPopUp(std::move(callback));
}
void CoreAccess::TryShowIDFAHardPopUp(IIDFAManager::Callback callback) {
    if (auto* idfa = m_idfaManager.Get()) idfa->TryShowHardIDFAPopUp(std::move(callback));
}
void CoreAccess::TryShowIDFAUsingTimeBomb(IIDFAManager::Callback callback) {
    // The names differ across this call: the time-bomb variant maps to the manager's time-delay
    // one.
    if (auto* idfa = m_idfaManager.Get()) idfa->TryShowUsingTimeDelay(std::move(callback));
}
bool CoreAccess::IsIDFAAnswered() const {
    auto* idfa = m_idfaManager.Get();
    // Without a tracking manager both this and IsIDFARejected are false, so a false rejection does
    // not by itself mean consent was given.
    return idfa && idfa->IsIDFAAnswered();
}
bool CoreAccess::IsIDFARejected() const {
    auto* idfa = m_idfaManager.Get();
    return idfa && idfa->IsIDFARejected();
}
bool CoreAccess::IsIDFAHardPopUpAvailable() const {
    // Availability is asked of the device settings, not of the tracking manager that shows the
    // prompts. One service can be present without the other, so true here does not guarantee that
    // a TryShow call does anything.
    auto* device = m_deviceSettingsManager.Get();
    return device && device->IsIDFAHardPopUpAvailable();
}
bool CoreAccess::IsIDFASoftPopUpAvailable() const {
    auto* device = m_deviceSettingsManager.Get();
    return device && device->IsIDFASoftPopUpAvailable();
}

// ---------------------------------------------------------------- network

bool CoreAccess::CheckForConnectionToPlay(std::function<void()> closedCallback) {
    auto* network = m_networkSettingsManager.Get();
    // A missing network service lets play go on, unlike the other yes-or-no queries here, which
    // fall back to false. In that case closedCallback is not called, so callers act on the
    // returned value.
    return network ? network->CheckCanPlay(std::move(closedCallback)) : true;
}
bool CoreAccess::IsAirplaneMode() const {
    auto* network = m_networkSettingsManager.Get();
    // False also covers a missing network service, which matches CheckForConnectionToPlay allowing
    // play then.
    return network && network->IsInAirplaneMode();
}

// ---------------------------------------------------------------- input

bool CoreAccess::GetMouseButtonDown(int fingerIndex) const {
    auto* input = m_inputController.Get();
    // With no input controller the down, held and up queries all read false, as if nothing were
    // touched.
    return input && input->GetMouseButtonDown(fingerIndex);
}
bool CoreAccess::GetMouseButton(int fingerIndex) const {
    auto* input = m_inputController.Get();
    return input && input->GetMouseButton(fingerIndex);
}
bool CoreAccess::GetMouseButtonUp(int fingerIndex) const {
    auto* input = m_inputController.Get();
    return input && input->GetMouseButtonUp(fingerIndex);
}

// ---------------------------------------------------------------- web resources

void CoreAccess::CacheResource(const std::string& url, const std::string& resourceId,
                               IWebResourcesManager::Callback del) {
    // Without a web resources manager nothing is requested and del is never called, so a caller
    // waiting for it needs another way forward.
    if (auto* web = m_webResourcesManager.Get()) web->CacheResource(url, resourceId, std::move(del));
}
std::optional<std::string> CoreAccess::GetCachedResource(const std::string& url) const {
    auto* web = m_webResourcesManager.Get();
    // Without a manager this gives an empty optional and IsResourceCached gives false, so the two
    // agree.
    return web ? web->GetCachedResource(url) : std::nullopt;
}
bool CoreAccess::IsResourceCached(const std::string& url) const {
    auto* web = m_webResourcesManager.Get();
    return web && web->IsResourceCached(url);
}

}  // namespace BNCore
