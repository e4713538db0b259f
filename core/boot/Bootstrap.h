#pragma once
#include <string>
#include <vector>

#include "core/boot/AudioInterface.h"
#include "core/boot/CoreInputInterface.h"
#include "core/boot/CoreUIInterface.h"
#include "core/boot/GDPRInterface.h"
#include "core/boot/GameCoreInterface.h"
#include "core/boot/GameSettingsInterface.h"
#include "core/boot/ServerInterface.h"
#include "core/boot/SplashScreenInterface.h"
#include "core/facade/ServiceRef.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/facade/services/IAttributionManager.h"
#include "core/facade/services/IAudioManager.h"
#include "core/facade/services/IClientABTestSystem.h"
#include "core/facade/services/ICoreUI.h"
#include "core/facade/services/IDebugger.h"
#include "core/facade/services/IDeviceSettingsManager.h"
#include "core/facade/services/IGDPRManager.h"
#include "core/facade/services/IGameSettingsManager.h"
#include "core/facade/services/IHapticsManager.h"
#include "core/facade/services/IIDFAManager.h"
#include "core/facade/services/IInputController.h"
#include "core/facade/services/ILoadManager.h"
#include "core/facade/services/ILocalPushNotification.h"
#include "core/facade/services/INetworkSettingsManager.h"
#include "core/facade/services/IPlayerHandler.h"
#include "core/facade/services/IProgressManager.h"
#include "core/facade/services/IServer.h"
#include "core/facade/services/IUseStatsManager.h"
#include "core/facade/services/IWebResourcesManager.h"
#include "core/save/SaveDataInterface.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeOf.h"

namespace BNCore {

class SaveDataManager;

// Brings the service layer up. It sits on an object of the first scene next to the project's hook
// components; when it wakes it builds every service in a fixed order, hands each to the facade
// (Umbrella), and then switches on the scene objects listed in m_sceneExecutionOrder, so whatever
// they do when they wake sees every service. Afterwards it passes the app's pause, resume, quit and
// focus to the services in a fixed order. It survives scene loads; a second one removes its whole
// object when it wakes and does nothing else.
//
// Hooks a built step reads must be set in the scene: when one is missing the boot logs the field,
// builds nothing and asks the app to quit (BootState::Failed tells the host).
class Bootstrap : public engine::Behaviour {
public:
    static constexpr const char* PERMISSIONS_ASKED_KEY = "permissions_asked";

    static void Reflect(engine::TypeInfo<Bootstrap>& t);
    // The live boot of the current world, or none.
    static Bootstrap* Instance();

    // Frees every asset nothing references any more (the low-memory warning).
    void HandleRecievedMemoryWarning();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

private:
    void AwakeOnce();
    // The hooks the built steps read; false (with each missing one logged) when one is empty.
    bool CheckHooks();
    void Record(const char* step);

    // --- the boot order ---
    void InitDebugger();
    void InitCore();
    void InitSaveData();
    void InitAppDelegateLoudspeaker();
    void InitDeviceSettingsManager();
    void InitCoreUI();
    void InitInput();
    void InitNetworkManager();
    void InitIDFAManager();
    void InitWebResourcesManager();
    void CreateLocalPushNotification();
    void InitialiseCoreUmbrella();
    void ApplyExistingTracking();
    void InitGameCore();
    void InitServer();
    void InitGameSettings();
    void InitAnalytics();
    void InitGDPR();
    void InitAttribution();
    void InitialiseLocalPushNotification();
    void InitSplash();
    void InitAds();
    void InitCrossPromotion();
    void InitRating();
    void InitAudio();
    void InitHaptics();
    void InitSceneExecutionOrder();

    // First frame: asks once per install for the storage permission when the device lacks it.
    void AskAndroidPermissions();

    // --- editor-set hooks (on the boot object) ---
    engine::Ref<CoreUIInterface> m_coreUIInterface;
    engine::Ref<CoreInputInterface> m_inputInterface;
    engine::Ref<ServerInterface> m_serverInterface;
    engine::Ref<SaveDataInterface> m_saveDataInterface;
    // Read by nothing; the inert modules take no delegate.
    engine::Ref<engine::Behaviour> m_adsInterface;
    engine::Ref<engine::Behaviour> m_ratingInterface;
    engine::Ref<engine::Behaviour> m_crossPromotionInterface;
    engine::Ref<AudioInterface> m_audioInterface;
    engine::Ref<GDPRInterface> m_gdprInterface;
    engine::Ref<GameSettingsInterface> m_gameSettingsInterface;
    engine::Ref<GameCoreInterface> m_gameCoreInterface;
    std::vector<engine::Ref<engine::GameObject>> m_sceneExecutionOrder;
    // Found on the boot object at boot.
    engine::Ref<SplashScreenInterface> m_splashInterface;

    // --- the services, held for the whole run ---
    ServiceRef<IDebugger> m_debugger;
    SaveDataManager* m_saveDataManager = nullptr;
    ServiceRef<IUseStatsManager> m_useStatsManager;
    ServiceRef<IDeviceSettingsManager> m_deviceSettingsManager;
    ServiceRef<ILocalPushNotification> m_localPushNotification;
    ServiceRef<ICoreUI> m_coreUI;
    ServiceRef<IInputController> m_inputController;
    ServiceRef<INetworkSettingsManager> m_networkSettingsManager;
    ServiceRef<IIDFAManager> m_idfaManager;
    ServiceRef<IWebResourcesManager> m_webResourcesManager;
    ServiceRef<ILoadManager> m_loadManager;
    ServiceRef<IClientABTestSystem> m_clientABTestSystem;
    ServiceRef<IServer> m_server;
    ServiceRef<IPlayerHandler> m_playerHandler;
    ServiceRef<IGameSettingsManager> m_gameSettingsManager;
    ServiceRef<IAnalyticsManager> m_analyticsManager;
    ServiceRef<IGDPRManager> m_gdprManager;
    ServiceRef<IAttributionManager> m_attributionManager;
    ServiceRef<IAudioManager> m_audioManager;
    ServiceRef<IHapticsManager> m_hapticsManager;
    bool m_booted = false;
    // The lifecycle broadcaster's low-memory warning.
    engine::Subscription m_memoryWarning;
};

}  // namespace BNCore
