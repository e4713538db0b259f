/*
 * Puts nine core services behind one object, so that callers need no null test of their own for
 * the ordinary operations. CoreServices carries the references in at construction, and CoreAccess
 * holds its own set of them. A reference is resolved when it is used and not once at the start, so
 * a service that is a component begins to read as missing as soon as it is destroyed. The list and
 * dictionary operations are templates, so their bodies stand at the end of this header, where an
 * including file can instantiate them. The inline getters hand out the raw service instead, and
 * there the null test is the caller's.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/facade/ServiceRef.h"
#include "core/facade/services/ICoreUI.h"
#include "core/facade/services/IDeviceSettingsManager.h"
#include "core/facade/services/IIDFAManager.h"
#include "core/facade/services/IInputController.h"
#include "core/facade/services/ILocalPushNotification.h"
#include "core/facade/services/INetworkSettingsManager.h"
#include "core/facade/services/IUseStatsManager.h"
#include "core/facade/services/IWebResourcesManager.h"
#include "core/save/SaveDataManager.h"

namespace BNCore {

// The services of the core, as the boot hands them to the facade.
struct CoreServices {
    // A field left unset is an empty reference and reads as no service, so a caller may fill in
    // just the services it has.
    ServiceRef<SaveDataManager> saveDataManager;
    ServiceRef<IUseStatsManager> useStatsManager;
    ServiceRef<IDeviceSettingsManager> deviceSettingsManager;
    ServiceRef<ILocalPushNotification> localPushNotification;
    ServiceRef<ICoreUI> coreUI;
    ServiceRef<INetworkSettingsManager> networkSettingsManager;
    ServiceRef<IWebResourcesManager> webResourcesManager;
    ServiceRef<IInputController> inputController;
    ServiceRef<IIDFAManager> idfaManager;
};

// Save values, device facts, notifications, the root canvas and the information popup, tracking,
// network checks, pointer input and the web-resource cache. Every operation answers a default (or
// does nothing) when its service is missing: reads give the default, writes are dropped, input and
// tracking answer false, the device answers none, and the device is never in airplane mode.
class CoreAccess {
public:
    explicit CoreAccess(const CoreServices& services);

    // --- save values (sub-key empty for none) ---
    int32_t GetInt(const std::string& bucketKey, int32_t defaultValue, const std::string& subKey = "") const;
    // An int32_t ends at 2147483647, so a value such as 3000000000 has to go through the Long
    // pair.
    int64_t GetLong(const std::string& bucketKey, int64_t defaultValue, const std::string& subKey = "") const;
    // Three strings stand in a row here and in SetString, so swapped arguments still compile: the
    // default or the value comes second and the sub-key last.
    std::string GetString(const std::string& bucketKey, const std::string& defaultValue,
                          const std::string& subKey = "") const;
    // The default comes before the sub-key. A string literal in second place converts to bool, so
    // GetBool("a", "b") reads bucket "a" without a sub-key and with the default true.
    bool GetBool(const std::string& bucketKey, bool defaultValue, const std::string& subKey = "") const;
    float GetFloat(const std::string& bucketKey, float defaultValue, const std::string& subKey = "") const;
    void SetInt(const std::string& bucketKey, int32_t value, const std::string& subKey = "");
    void SetLong(const std::string& bucketKey, int64_t value, const std::string& subKey = "");
    void SetString(const std::string& bucketKey, const std::string& value, const std::string& subKey = "");
    void SetBool(const std::string& bucketKey, bool value, const std::string& subKey = "");
    void SetFloat(const std::string& bucketKey, float value, const std::string& subKey = "");
    // A fresh empty list (dictionary) when there is no save store.
    template <class T>
    std::vector<T> GetList(const std::string& bucketKey, const std::string& subKey = "") const;
    // Takes the whole list, so changing one element means GetList, an edit of the returned vector
    // and then SetList.
    template <class T>
    void SetList(const std::string& bucketKey, const std::vector<T>& list, const std::string& subKey = "");
    // The map comes back by value: adding or removing entries in it leaves the store as it was
    // until SetDictionary is called.
    template <class K, class V>
    std::map<K, V> GetDictionary(const std::string& bucketKey, const std::string& subKey = "") const;
    template <class K, class V>
    void SetDictionary(const std::string& bucketKey, const std::map<K, V>& dictionary,
                       const std::string& subKey = "");
    void DeleteKey(const std::string& bucketKey, const std::string& subKey = "");
    // Writes every changed bucket and flushes the preferences store.
    void SaveBucketData();

    IUseStatsManager* GetUseStats() const { return m_useStatsManager.Get(); }
    std::optional<std::string> DeviceGetLanguageCode() const;
    std::optional<std::string> DeviceGetRegion() const;
    void CreateLocalPushNotification(int64_t inMilisecons, const std::string& title,
                                     const std::string& messageBody, const std::string& cancelKey);

    // --- core UI ---
    void ShowPopUpInfo(std::function<void()> closedCallback,
                       std::optional<std::string> overrideBodyText = std::nullopt);
    engine::Canvas* GetCanvas() const;
    void SetCanvas(engine::Canvas* canvas);
    void SetCanvasDontDestroy();

    // --- tracking ---
    void TryShowIDFAPopUp(IIDFAManager::Callback callback);
    void TryShowIDFASoftPopUp(IIDFAManager::Callback callback);
    void TryShowIDFAHardPopUp(IIDFAManager::Callback callback);
    void TryShowIDFAUsingTimeBomb(IIDFAManager::Callback callback);
    bool IsIDFAAnswered() const;
    // False alone is no sign of permission: without a tracking manager this and IsIDFAAnswered are
    // both false, so read the two together.
    bool IsIDFARejected() const;
    bool IsIDFAHardPopUpAvailable() const;
    bool IsIDFASoftPopUpAvailable() const;

    // --- network ---
    // True (play on, nothing shown) without a network settings manager.
    bool CheckForConnectionToPlay(std::function<void()> closedCallback = {});
    bool IsAirplaneMode() const;

    // --- input ---
    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;

    // --- web resources ---
    void CacheResource(const std::string& url, const std::string& resourceId,
                       IWebResourcesManager::Callback del = {});
    std::optional<std::string> GetCachedResource(const std::string& url) const;
    bool IsResourceCached(const std::string& url) const;

    // These getters resolve the reference at each call and give null for a missing service or a
    // destroyed component. The pointer carries no ownership, so ask again at each use instead of
    // keeping it.
    SaveDataManager* GetSaveDataManager() const { return m_saveDataManager.Get(); }
    IDeviceSettingsManager* GetDeviceSettingsManager() const { return m_deviceSettingsManager.Get(); }
    ILocalPushNotification* GetLocalPushNotification() const { return m_localPushNotification.Get(); }
    ICoreUI* GetCoreUI() const { return m_coreUI.Get(); }
    IInputController* GetInputController() const { return m_inputController.Get(); }
    INetworkSettingsManager* GetNetworkSettingsManager() const { return m_networkSettingsManager.Get(); }
    IIDFAManager* GetIDFAManager() const { return m_idfaManager.Get(); }
    IWebResourcesManager* GetWebResourcesManager() const { return m_webResourcesManager.Get(); }

private:
    // Each reference either shares ownership of its service or just watches it. A shared one keeps
    // the service alive at least as long as this object, while a component can vanish between two
    // calls.
    ServiceRef<SaveDataManager> m_saveDataManager;
    ServiceRef<IUseStatsManager> m_useStatsManager;
    ServiceRef<IDeviceSettingsManager> m_deviceSettingsManager;
    ServiceRef<ILocalPushNotification> m_localPushNotification;
    ServiceRef<ICoreUI> m_coreUI;
    ServiceRef<IInputController> m_inputController;
    ServiceRef<INetworkSettingsManager> m_networkSettingsManager;
    ServiceRef<IIDFAManager> m_idfaManager;
    ServiceRef<IWebResourcesManager> m_webResourcesManager;
};

template <class T>
std::vector<T> CoreAccess::GetList(const std::string& bucketKey, const std::string& subKey) const {
    // Resolved once into a local, so that the test and the call below use the same pointer.
    SaveDataManager* save = m_saveDataManager.Get();
    // An empty result does not tell whether the store is missing or holds an empty list.
    return save ? save->GetList<T>(bucketKey, subKey) : std::vector<T>{};
}

template <class T>
void CoreAccess::SetList(const std::string& bucketKey, const std::vector<T>& list,
                         const std::string& subKey) {
    // The store takes the sub-key before the list, the reverse of this method's own order, which
    // keeps the sub-key last so that it can have a default.
    if (SaveDataManager* save = m_saveDataManager.Get()) save->SetList<T>(bucketKey, subKey, list);
}

template <class K, class V>
std::map<K, V> CoreAccess::GetDictionary(const std::string& bucketKey, const std::string& subKey) const {
    SaveDataManager* save = m_saveDataManager.Get();
    // Both branches must have the same type, so the fallback spells out the full map type instead
    // of using bare braces.
    return save ? save->GetDictionary<K, V>(bucketKey, subKey) : std::map<K, V>{};
}

template <class K, class V>
void CoreAccess::SetDictionary(const std::string& bucketKey, const std::map<K, V>& dictionary,
                               const std::string& subKey) {
    // As in SetList, the sub-key moves ahead of the data. Without a store the dictionary is
    // dropped and not kept for later.
    if (SaveDataManager* save = m_saveDataManager.Get())
        save->SetDictionary<K, V>(bucketKey, subKey, dictionary);
}

}  // namespace BNCore
