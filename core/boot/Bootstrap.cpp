/*
 * Builds the service layer in one pass when the boot object wakes. AwakeOnce runs the Init steps
 * in a fixed order inside one try block; many of them make a service through the world's
 * BootFactories, keep the ref in a member, initialise it and hand it to the Umbrella facade. Later
 * steps read members that earlier ones filled, so a step can't be moved without checking what it
 * reads. BootState holds the live instance, the recorded step names and the failure text. After
 * the boot, the application callbacks pass pause, quit and focus to whichever services were made.
 */
#include "core/boot/Bootstrap.h"

#include <exception>
#include <memory>

#include "core/boot/BootFactories.h"
#include "core/boot/BootState.h"
#include "core/device/AppDelegateLoudspeaker.h"
#include "core/events/CoreEvents.h"
#include "core/facade/Umbrella.h"
#include "core/input/BNInputController.h"
#include "core/progress/ProgressManager.h"
#include "core/save/SaveDataManager.h"
#include "platform/device/Permissions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/storage/PlayerPrefs.h"

namespace BNCore {

namespace {
// The ref may come back empty, so callers test it before calling through it and the boot goes on
// without that service.
template <class I>
ServiceRef<I> Make(engine::World& world) {
    return world.Service<BootFactories>().Make<I>();
}
}  // namespace

// The strings are separate from the member identifiers, so renaming a member does not rename the
// field it is exposed under. m_splashInterface is left out because InitSplash looks it up on the
// boot object.
void Bootstrap::Reflect(engine::TypeInfo<Bootstrap>& t) {
    t.Field("m_coreUIInterface", &Bootstrap::m_coreUIInterface)
        .Field("m_inputInterface", &Bootstrap::m_inputInterface)
        .Field("m_serverInterface", &Bootstrap::m_serverInterface)
        .Field("m_saveDataInterface", &Bootstrap::m_saveDataInterface)
        .Field("m_adsInterface", &Bootstrap::m_adsInterface)
        .Field("m_ratingInterface", &Bootstrap::m_ratingInterface)
        .Field("m_crossPromotionInterface", &Bootstrap::m_crossPromotionInterface)
        .Field("m_audioInterface", &Bootstrap::m_audioInterface)
        .Field("m_gdprInterface", &Bootstrap::m_gdprInterface)
        .Field("m_gameSettingsInterface", &Bootstrap::m_gameSettingsInterface)
        .Field("m_gameCoreInterface", &Bootstrap::m_gameCoreInterface)
        .Field("m_sceneExecutionOrder", &Bootstrap::m_sceneExecutionOrder);
}

// Gives null without a current world, without a BootState in it, or before a boot has recorded
// itself there.
Bootstrap* Bootstrap::Instance() {
    engine::World* world = engine::World::Current();
    auto* state = world ? world->FindService<BootState>() : nullptr;
    return state ? state->Instance() : nullptr;
}

// Each step records its name before doing its work, so after an exception the last name recorded
// is the step that was under way.
void Bootstrap::Record(const char* step) {
    BootState::Of(*GetWorld()).Record(step);
}

// ---------------------------------------------------------------- creation

void Bootstrap::Awake() {
    BootState& state = BootState::Of(*GetWorld());
    if (state.Instance()) {
        // A later scene's copy: the first boot built everything already.
        engine::Object::DestroyImmediate(GetGameObject());
        // Nothing may follow the destroy call: this component belongs to the object just
        // destroyed.
        return;
    }
    // Recorded before AwakeOnce, so code that runs during the boot can already reach this object
    // through Instance(). At that point m_booted is still false and later services are still
    // empty.
    state.SetInstance(this);
    engine::Object::DontDestroyOnLoad(GetGameObject());
    AwakeOnce();
}

// The lambda collects every missing name instead of stopping at the first, so one run reports them
// all. The other hooks are not required here: their steps test them or pass the pointer on as it
// is, null included.
bool Bootstrap::CheckHooks() {
    std::string missing;
    const auto require = [&](bool set, const char* field) {
        if (set) return;
        engine::Log::Error("Bootstrap on '" + GetName() + "': the hook " + field +
                           " is not set in the scene; nothing is built");
        // The first name stands alone and later ones follow a comma: two missing hooks a and b
        // give "a, b".
        missing += missing.empty() ? field : std::string(", ") + field;
    };
    require(static_cast<bool>(m_saveDataInterface), "m_saveDataInterface");
    if (missing.empty()) return true;
    BootState::Of(*GetWorld()).Fail("missing hook: " + missing);
    return false;
}

void Bootstrap::AwakeOnce() {
    Record("AwakeOnce");
    // Checked before any service is made. Leaving here keeps m_booted false and the service
    // members empty, so Start and the lifecycle callbacks fall through their tests.
    if (!CheckHooks()) {
        engine::Application::Quit();
        return;
    }
    // An exception in one step skips all the later ones. Services made before it stay in their
    // members and still receive pause, focus and quit calls.
    try {
        InitDebugger();
        InitCore();
        InitGameCore();
        InitServer();
        InitGameSettings();
        InitAnalytics();
        InitGDPR();
        InitAttribution();
        InitialiseLocalPushNotification();
        InitSplash();
        InitAds();
        InitCrossPromotion();
        InitRating();
        InitAudio();
        InitHaptics();
        InitSceneExecutionOrder();
        // Set last, so true means that each step above returned normally.
        m_booted = true;
    } catch (const std::exception& e) {
        // A service refused its set-up: stop here rather than run on with half a service layer.
        BootState::Of(*GetWorld()).Fail(e.what());
        engine::Log::Error(std::string("the boot stopped: ") + e.what());
        engine::Application::Quit();
    }
}

// ---------------------------------------------------------------- the boot order

void Bootstrap::InitDebugger() {
    Record("InitDebugger");
    m_debugger = Make<IDebugger>(*GetWorld());
    if (m_debugger) m_debugger->Initialise();
}

// The order carries dependencies: the IDFA step reads the device settings manager, and
// InitialiseCoreUmbrella packs the members filled by the steps before it. A core service made
// after that call would be missing from the facade.
void Bootstrap::InitCore() {
    Record("InitCore");
    InitSaveData();
    InitAppDelegateLoudspeaker();
    InitDeviceSettingsManager();
    InitCoreUI();
    InitInput();
    InitNetworkManager();
    InitIDFAManager();
    InitWebResourcesManager();
    CreateLocalPushNotification();
    InitialiseCoreUmbrella();
    ApplyExistingTracking();
}

void Bootstrap::InitSaveData() {
    Record("InitSaveData");
    // This manager is a service of the world, not a product of BootFactories, so it is kept as a
    // plain pointer that this class does not own. CheckHooks has already made sure that the hook
    // passed to it is set.
    m_saveDataManager = &GetWorld()->Service<SaveDataManager>();
    m_saveDataManager->Initialise(m_saveDataInterface.Get());
    m_useStatsManager = Make<IUseStatsManager>(*GetWorld());
    if (m_useStatsManager) m_useStatsManager->Initialise(m_saveDataManager);
}

void Bootstrap::InitAppDelegateLoudspeaker() {
    Record("InitAppDelegateLoudspeaker");
    AppDelegateLoudspeaker* loudspeaker = AppDelegateLoudspeaker::Create();
    // The lambda captures this, so the subscription is tied to the component's life token.
    m_memoryWarning = AppDelegateLoudspeaker::ReceivedMemoryWarning.Subscribe(
        GetLifeToken(), [this] { HandleRecievedMemoryWarning(); });
    // Comes after the subscription, so the handler is in place before the loudspeaker is told that
    // messages may come.
    if (loudspeaker) loudspeaker->SetReadyForMessages();
}

void Bootstrap::InitDeviceSettingsManager() {
    Record("InitDeviceSettingsManager");
    // Made but not initialised here. The IDFA, GDPR and player handler steps take its pointer,
    // which is null when no maker supplied one.
    m_deviceSettingsManager = Make<IDeviceSettingsManager>(*GetWorld());
}

void Bootstrap::InitCoreUI() {
    Record("InitCoreUI");
    m_coreUI = Make<ICoreUI>(*GetWorld());
    if (m_coreUI) m_coreUI->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitInput() {
    Record("InitInput");
    // Without the hook m_inputController stays empty, and the facade receives that empty ref.
    if (!m_inputInterface) return;
    // A maker (a test's probe) takes precedence over the core's own controller.
    if (GetWorld()->Service<BootFactories>().Has<IInputController>())
        m_inputController = Make<IInputController>(*GetWorld());
    else
        m_inputController = ServiceRef<IInputController>::OfComponent(BNInputController::Create());
    if (m_inputController) m_inputController->Initialise(m_inputInterface.Get());
}

void Bootstrap::InitNetworkManager() {
    Record("InitNetworkManager");
    m_networkSettingsManager = Make<INetworkSettingsManager>(*GetWorld());
    if (m_networkSettingsManager) m_networkSettingsManager->Initialise(m_coreUIInterface.Get());
}

void Bootstrap::InitIDFAManager() {
    Record("InitIDFAManager");
    m_idfaManager = Make<IIDFAManager>(*GetWorld());
    if (m_idfaManager) m_idfaManager->Initialise(m_coreUIInterface.Get(), m_deviceSettingsManager.Get());
}

void Bootstrap::InitWebResourcesManager() {
    Record("InitWebResourcesManager");
    m_webResourcesManager = Make<IWebResourcesManager>(*GetWorld());
    if (m_webResourcesManager) m_webResourcesManager->Initialise();
}

// Only makes the object, so that the core facade can carry it. Its Initialise call waits for
// InitialiseLocalPushNotification, after the GDPR and attribution steps; until then the facade
// holds an uninitialised service.
void Bootstrap::CreateLocalPushNotification() {
    Record("CreateLocalPushNotification");
    m_localPushNotification = Make<ILocalPushNotification>(*GetWorld());
}

void Bootstrap::InitialiseCoreUmbrella() {
    Record("InitialiseCoreUmbrella");
    CoreServices services;
    // Wrapped as borrowed because the world holds the save manager, while the other fields copy
    // refs held by this class. Any of those may be empty.
    services.saveDataManager = ServiceRef<SaveDataManager>::Borrowed(m_saveDataManager);
    services.useStatsManager = m_useStatsManager;
    services.deviceSettingsManager = m_deviceSettingsManager;
    services.localPushNotification = m_localPushNotification;
    services.coreUI = m_coreUI;
    services.networkSettingsManager = m_networkSettingsManager;
    services.webResourcesManager = m_webResourcesManager;
    services.inputController = m_inputController;
    services.idfaManager = m_idfaManager;
    Umbrella::Instance().InitialiseCoreUmbrella(services);
}

void Bootstrap::ApplyExistingTracking() {
    // The recorded name differs from the method's name, so a reader of the recorded steps must
    // look for this one.
    Record("SetExistingTrackingEnabled");
    if (m_idfaManager) m_idfaManager->SetExistingTrackingEnabled();
}

void Bootstrap::InitGameCore() {
    Record("InitGameCore");
    m_loadManager = Make<ILoadManager>(*GetWorld());
    if (m_loadManager) {
        // Null covers two cases, no UI hook and a hook without a canvas; the load manager then
        // gets a null object.
        engine::Canvas* canvas = m_coreUIInterface ? m_coreUIInterface->GetCanvas() : nullptr;
        m_loadManager->Initialise(m_gameCoreInterface.Get(), canvas ? canvas->GetGameObject() : nullptr);
    }
    // The progress manager is made with the game-core accessor: it reads the saved level and stage.
    // A maker registered for the interface (a test's probe) wins over the core's own manager.
    ServiceRef<IProgressManager> progressManager = Make<IProgressManager>(*GetWorld());
    // Unlike the load manager, which may stay empty, the progress manager has a fallback, so the
    // facade is handed a real one either way.
    if (!progressManager)
        progressManager = ServiceRef<IProgressManager>(std::make_shared<BNGameCore::ProgressManager>());
    Umbrella::Instance().InitialiseGameCoreUmbrella(m_loadManager, progressManager);
}

// The A/B test system comes first and the server second, because the player handler at the end
// takes pointers to both.
void Bootstrap::InitServer() {
    Record("InitServer");
    engine::World& world = *GetWorld();
    m_clientABTestSystem = Make<IClientABTestSystem>(world);
    if (m_clientABTestSystem) m_clientABTestSystem->Initialise(m_serverInterface.Get());
    m_server = Make<IServer>(world);
    if (m_server) {
        m_server->Initialise(m_serverInterface.Get());
        m_server->TryInitialiseForceABSystem();
    }
    // In this mode no player handler is made: m_playerHandler stays empty and the facade gets null
    // in its place. Only this step ends early; the boot goes on with InitGameSettings.
    if (m_server && m_server->IsForceABTestMode()) {
        Umbrella::Instance().InitialiseServerUmbrella(m_server, m_clientABTestSystem, nullptr);
        return;
    }
    m_playerHandler = Make<IPlayerHandler>(world);
    // The accessor exists before the handler starts: an answer the client gives at once (a cached
    // player while requests are frozen) may already queue an update through it.
    Umbrella::Instance().InitialiseServerUmbrella(m_server, m_clientABTestSystem, m_playerHandler);
    if (m_playerHandler)
        m_playerHandler->Initialise(m_server.Get(), m_deviceSettingsManager.Get(),
                                    m_clientABTestSystem.Get());
}

// The facade call stands outside the null test, so the accessor is set up even with an empty ref.
// The analytics, GDPR, attribution, audio and haptics steps follow the same pattern.
void Bootstrap::InitGameSettings() {
    Record("InitGameSettings");
    m_gameSettingsManager = Make<IGameSettingsManager>(*GetWorld());
    if (m_gameSettingsManager) m_gameSettingsManager->Initialise(m_gameSettingsInterface.Get());
    Umbrella::Instance().InitialiseGameSettingsUmbrella(m_gameSettingsManager);
}

void Bootstrap::InitAnalytics() {
    Record("InitAnalytics");
    m_analyticsManager = Make<IAnalyticsManager>(*GetWorld());
    if (m_analyticsManager) m_analyticsManager->Initialise();
    Umbrella::Instance().InitialiseAnalyticsUmbrella(m_analyticsManager);
}

void Bootstrap::InitGDPR() {
    Record("InitGDPR");
    m_gdprManager = Make<IGDPRManager>(*GetWorld());
    if (m_gdprManager) m_gdprManager->Initialise(m_gdprInterface.Get(), m_deviceSettingsManager.Get());
    Umbrella::Instance().InitialiseGDPRUmbrella(m_gdprManager);
}

void Bootstrap::InitAttribution() {
    Record("InitAttribution");
    m_attributionManager = Make<IAttributionManager>(*GetWorld());
    if (m_attributionManager) m_attributionManager->Initialise();
    Umbrella::Instance().InitialiseAttributionUmbrella(m_attributionManager);
}

// Second half of CreateLocalPushNotification; does nothing if that step got no object.
void Bootstrap::InitialiseLocalPushNotification() {
    Record("InitialiseLocalPushNotification");
    if (m_localPushNotification) m_localPushNotification->Initialise();
}

void Bootstrap::InitSplash() {
    Record("InitSplash");
    m_splashInterface = GetComponent<SplashScreenInterface>();
    if (m_splashInterface) {
        m_splashInterface->Initialise();
    } else {
        // With no splash on the boot object, completion is announced at once, so listeners that
        // wait for the event are not left waiting. The false tells them that no splash was shown.
        CoreEvents::SendOnSplashScreenCompleted(false);
    }
}

// Makes no service and passes no hook; like the cross-promotion and rating steps, it only has the
// facade set up its own part.
void Bootstrap::InitAds() {
    Record("InitAds");
    Umbrella::Instance().InitialiseAdsUmbrella();
}

void Bootstrap::InitCrossPromotion() {
    Record("InitCrossPromotion");
    Umbrella::Instance().InitialiseCrossPromotionUmbrella();
}

void Bootstrap::InitRating() {
    Record("InitRating");
    Umbrella::Instance().InitialiseRatingUmbrella();
}

void Bootstrap::InitAudio() {
    Record("InitAudio");
    m_audioManager = Make<IAudioManager>(*GetWorld());
    if (m_audioManager) m_audioManager->Initialise(m_audioInterface.Get());
    Umbrella::Instance().InitialiseAudioUmbrella(m_audioManager);
}

void Bootstrap::InitHaptics() {
    Record("InitHaptics");
    m_hapticsManager = Make<IHapticsManager>(*GetWorld());
    if (m_hapticsManager) m_hapticsManager->Initialise();
    Umbrella::Instance().InitialiseHapticsUmbrella(m_hapticsManager);
}

// Runs last, since the listed objects may use any service as they wake. With a list of B then A, B
// is switched on before A is touched, even if the scene file holds A first.
void Bootstrap::InitSceneExecutionOrder() {
    Record("InitSceneExecutionOrder");
    engine::World& world = *GetWorld();
    for (const engine::Ref<engine::GameObject>& entry : m_sceneExecutionOrder) {
        engine::GameObject* object = entry.Get();
        // An entry that is unset or whose object is gone is skipped, and the rest keep their
        // order.
        if (!object) continue;
        object->SetActive(true);
        // An object of the scene still being woken wakes here, in list order, rather than later
        // in file order.
        if (!object->IsActiveInHierarchy()) world.WakeTree(object);
    }
}

// ---------------------------------------------------------------- first frame

void Bootstrap::Start() {
    // After a boot that stopped early the user is not asked for anything.
    if (m_booted) AskAndroidPermissions();
}

void Bootstrap::AskAndroidPermissions() {
    // A missing key reads as 0, meaning not asked yet; any other value ends the matter for this
    // install.
    if (engine::PlayerPrefs::GetInt(PERMISSIONS_ASKED_KEY, 0) != 0) return;
    engine::Permissions& permissions = engine::Permissions::Get();
    const char* storage = engine::Permissions::WRITE_EXTERNAL_STORAGE;
    // The device settings tell whether the permission is held; without them, the platform does.
    const bool held = m_deviceSettingsManager ? m_deviceSettingsManager->HasStoragePermission()
                                              : permissions.HasUserAuthorizedPermission(storage);
    // Leaves the key unset, so if the permission is later taken away, a following run can still
    // ask.
    if (held) return;
    // Written before the request goes out, so a refusal, or a run that ends while the question is
    // open, does not bring it up again.
    engine::PlayerPrefs::SetInt(PERMISSIONS_ASKED_KEY, 1);
    // The device settings and the platform may disagree. If only the platform says the permission
    // is held, the key is set but no question appears.
    if (!permissions.HasUserAuthorizedPermission(storage)) permissions.RequestUserPermission(storage);
}

// ---------------------------------------------------------------- lifecycle fan-out

void Bootstrap::OnApplicationPause(bool pause) {
    // Also called on resume, with pause false. High-priority listeners run before the services and
    // low-priority ones after them. The save manager comes after use stats, attribution and
    // analytics, so whatever those three store during their turn is there when its turn comes.
    if (m_analyticsManager) m_analyticsManager->AppSuspendHasBegun(pause);
    CoreEvents::SendHighPriorityOnApplicationPauseEvent(pause);
    if (m_useStatsManager) m_useStatsManager->DoOnApplicationPause(pause);
    if (m_attributionManager) m_attributionManager->DoOnApplicationPause(pause);
    if (m_analyticsManager) m_analyticsManager->DoOnApplicationPause(pause);
    if (m_saveDataManager) m_saveDataManager->DoOnApplicationPause(pause);
    if (m_gameSettingsManager) m_gameSettingsManager->DoOnApplicationPause(pause);
    if (m_gdprManager) m_gdprManager->DoOnApplicationPause(pause);
    if (m_server) m_server->DoOnApplicationPause(pause);
    CoreEvents::SendLowPriorityOnApplicationPauseEvent(pause);
}

// Quitting passes true, as a pause does, but the order differs: save data goes before the
// analytics flush. Use stats, attribution, game settings and GDPR get no direct call here, so they
// can't rely on one for their last write.
void Bootstrap::OnApplicationQuit() {
    if (m_analyticsManager) m_analyticsManager->AppSuspendHasBegun(true);
    CoreEvents::SendHighPriorityOnApplicationQuitEvent();
    if (m_saveDataManager) m_saveDataManager->DoOnApplicationQuit();
    if (m_analyticsManager) m_analyticsManager->FlushSession();
    if (m_server) m_server->DoOnApplicationQuit();
    CoreEvents::SendLowPriorityOnApplicationQuitEvent();
}

void Bootstrap::OnApplicationFocus(bool focus) {
    if (m_localPushNotification) m_localPushNotification->DoOnApplicationFocus(focus);
}

// Runs through the subscription made in InitAppDelegateLoudspeaker, and can also be called
// directly.
void Bootstrap::HandleRecievedMemoryWarning() {
    engine::Resources::UnloadUnused();
}

}  // namespace BNCore
