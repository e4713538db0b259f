/*
 * Builds a set of fake services for boot tests, each of which answers with fixed values and does
 * no real work. RegisterProbes puts one factory per service into the boot's table; when a factory
 * runs it makes a probe, and the probe's constructor or overridden calls pass text to Note, which
 * appends it to one process-wide journal. Entries are a name, then bracketed facts about the
 * arguments, then for pause, quit and flush calls a mark telling whether gameplay data was still
 * unsaved at that moment. Because all probes share the journal, the position of an entry gives its
 * order across services.
 */
#include "tests/core/boot/ProbeServices.h"

#include "core/save/SaveDataManager.h"

namespace boottest {

// The vector is created on the first call and lives until the process ends, so entries of one test
// are still there in the next unless the caller clears them through the returned reference.
std::vector<std::string>& Journal() {
    static std::vector<std::string> s_journal;
    return s_journal;
}

// Looks up the manager and bucket afresh on every call, so the answer belongs to the moment of the
// note. A missing manager or a missing bucket gives the same empty mark as a bucket with nothing
// to write, so an unmarked entry alone does not prove that a save took place.
std::string SaveMark() {
    BNCore::SaveDataManager* save = BNCore::SaveDataManager::Find();
    BNCore::BucketBase* bucket = save ? save->FindBucket("BUCKET_GAMEPLAYSUBMODULE") : nullptr;
    return bucket && bucket->NeedsSaveToDisk() ? " [unsaved]" : "";
}

void Note(const std::string& entry) {
    Journal().push_back(entry);
}

namespace {
// Sits between the name and the save mark: a pause with changes pending reads "server.Pause(true)
// [unsaved]".
std::string Flag(bool value) {
    return value ? "(true)" : "(false)";
}
// Records only whether a pointer was passed, as an address would differ from run to run. Taking
// const void* lets hooks, services and canvases of unrelated types share it. With several pointers
// the brackets follow the order of the calls to Given, as in
// "player.Initialise(hook)(hook)(none)".
std::string Given(const void* pointer) {
    return pointer ? "(hook)" : "(none)";
}

struct Debugger : BNCore::IDebugger {
    void Initialise() override { Note("debugger.Initialise"); }
};
struct UseStats : BNCore::IUseStatsManager {
    // The bracket here tells whether the save manager was handed over, though the text still says
    // "(hook)".
    void Initialise(BNCore::SaveDataManager* save) override { Note("useStats.Initialise" + Given(save)); }
    void DoOnApplicationPause(bool pause) override { Note("useStats.Pause" + Flag(pause) + SaveMark()); }
};
struct Device : BNCore::IDeviceSettingsManager {
    // This probe has no Initialise, so its constructor leaves the entry that shows when the boot
    // made it.
    explicit Device(bool holds) : m_holds(holds) { Note("device.Create"); }
    std::string GetLanguageCode() const override { return "en_GB"; }
    std::string GetRegion() const override { return "GB"; }
    bool HasStoragePermission() const override { return m_holds; }
    bool IsIDFAHardPopUpAvailable() const override { return false; }
    bool IsIDFASoftPopUpAvailable() const override { return false; }
    bool m_holds;
};
struct CoreUI : BNCore::ICoreUI {
    void Initialise(BNCore::CoreUIInterface* hook) override { Note("coreUI.Initialise" + Given(hook)); }
    // The callback is dropped without being called, so code that waits for the pop-up to close
    // would not go on.
    void ShowInfoPopUp(std::function<void()>, std::optional<std::string>) override {}
    // Stays null even after SetCanvas, which does not keep its argument.
    engine::Canvas* GetCanvas() const override { return nullptr; }
    void SetCanvas(engine::Canvas*) override {}
    void SetCanvasDontDestroy() override {}
};
struct Input : BNCore::IInputController {
    void Initialise(BNCore::CoreInputInterface* hook) override { Note("input.Initialise" + Given(hook)); }
    bool GetMouseButtonDown(int) const override { return false; }
    bool GetMouseButton(int) const override { return false; }
    bool GetMouseButtonUp(int) const override { return false; }
};
struct Network : BNCore::INetworkSettingsManager {
    void Initialise(BNCore::CoreUIInterface* hook) override { Note("network.Initialise" + Given(hook)); }
    bool IsInAirplaneMode() const override { return false; }
    // Allows play at once and leaves the callback uncalled.
    bool CheckCanPlay(std::function<void()>) override { return true; }
};
struct Idfa : BNCore::IIDFAManager {
    // Only the device gets a bracket; the UI hook is ignored, so "idfa.Initialise(none)" says
    // nothing about the hook.
    void Initialise(BNCore::CoreUIInterface*, BNCore::IDeviceSettingsManager* device) override {
        Note("idfa.Initialise" + Given(device));
    }
    // None of the four pop-up calls runs its callback or leaves an entry, and the two answers
    // below stay false whatever was shown.
    void TryShowIDFAPopUp(Callback) override {}
    void TryShowSoftIDFAPopUp(Callback) override {}
    void TryShowHardIDFAPopUp(Callback) override {}
    void TryShowUsingTimeDelay(Callback) override {}
    bool IsIDFAAnswered() const override { return false; }
    bool IsIDFARejected() const override { return false; }
    void SetExistingTrackingEnabled() override { Note("idfa.SetExistingTrackingEnabled"); }
};
struct WebResources : BNCore::IWebResourcesManager {
    void Initialise() override { Note("webResources.Initialise"); }
    void CacheResource(const std::string&, const std::string&, Callback) override {}
    // Every lookup is a miss, even straight after CacheResource, because that call stores nothing.
    std::optional<std::string> GetCachedResource(const std::string&) const override { return std::nullopt; }
    bool IsResourceCached(const std::string&) const override { return false; }
};
struct LocalPush : BNCore::ILocalPushNotification {
    // Creation and Initialise have separate entries, so a test can see what the boot does between
    // making this service and starting it.
    LocalPush() { Note("localPush.Create"); }
    void Initialise() override { Note("localPush.Initialise"); }
    void CreateLocalPushNotification(int64_t, const std::string&, const std::string&,
                                     const std::string&) override {}
    void DoOnApplicationFocus(bool focus) override { Note("localPush.Focus" + Flag(focus)); }
};
struct LoadManager : BNCore::ILoadManager {
    // The first bracket is the game's hook, the second the canvas.
    void Initialise(BNCore::GameCoreInterface* hook, engine::GameObject* canvas) override {
        Note("loadManager.Initialise" + Given(hook) + Given(canvas));
    }
    void RegisterObject(const void*) override {}
    void UnregisterObject(const void*) override {}
};
// Creation is the only thing noted. Level 4 and stage 2 are constants that starting, completing or
// overriding does not move; as they differ, a caller that mixes them up gets a visibly different
// number.
struct Progress : BNCore::IProgressManager {
    Progress() { Note("progress.Create"); }
    int GetCurrentLevel() const override { return 4; }
    int GetCurrentStage() const override { return 2; }
    void StartStage(int) override {}
    bool CompleteStage(int, int, int) override { return true; }
    void FailStage(int, int) override {}
    void OverrideLevel(int) override {}
    void OverrideStage(int) override {}
};
struct ABTests : BNCore::IClientABTestSystem {
    void Initialise(BNCore::ServerInterface* hook) override { Note("abTests.Initialise" + Given(hook)); }
    // Every test id gets group "B", including ids that no test defines, so a caller never sees the
    // empty result.
    std::optional<std::string> GetGroupIDFromTestID(const std::string&) const override { return "B"; }
};
struct Server : BNCore::IServer {
    // Unlike the device probe, this one notes nothing on creation; its first entry comes from a
    // later call.
    explicit Server(bool forced) : m_forced(forced) {}
    void Initialise(BNCore::ServerInterface* hook) override { Note("server.Initialise" + Given(hook)); }
    // Noted whatever m_forced holds, so the entry shows that the boot made the call, not that
    // forced mode was on.
    void TryInitialiseForceABSystem() override { Note("server.TryInitialiseForceABSystem"); }
    bool IsForceABTestMode() const override { return m_forced; }
    // Drops the request and calls none of the callbacks, so a queued request neither succeeds nor
    // fails. All requests get the same key, so keys cannot tell two of them apart.
    std::string QueueRequest(std::shared_ptr<BNCore::ServerRequest>, const std::string&, ErrorCallback,
                             ResponseCallback, ResponseCallback, int64_t, float) override {
        return "key";
    }
    void WriteOutCache(bool) override {}
    bool IsCurrentEnvironmentLive() const override { return true; }
    std::string GetAuthPlayerId() const override { return "player-1"; }
    std::string GetAuthInstallId() const override { return "install-1"; }
    std::string GetAuthGameEditionId() const override { return "android"; }
    void DoOnApplicationPause(bool pause) override { Note("server.Pause" + Flag(pause) + SaveMark()); }
    // This is the only probe that notes quitting. The mark shows whether the gameplay bucket had
    // been written before the server was told.
    void DoOnApplicationQuit() override { Note("server.Quit" + SaveMark()); }
    bool m_forced;
};
struct Player : BNCore::IPlayerHandler {
    void Initialise(BNCore::IServer* server, BNCore::IDeviceSettingsManager* device,
                    BNCore::IClientABTestSystem* ab) override {
        // The brackets stand for server, device and A/B tests, in that order.
        Note("player.Initialise" + Given(server) + Given(device) + Given(ab));
    }
};
struct GameSettings : BNCore::IGameSettingsManager {
    void Initialise(BNCore::GameSettingsInterface* hook) override {
        Note("gameSettings.Initialise" + Given(hook));
    }
    // Callers get null even after Initialise, so they must cope with absent settings.
    BNGameSettings::GameSettings* GetGameSettings() const override { return nullptr; }
    void DoOnApplicationPause(bool pause) override { Note("gameSettings.Pause" + Flag(pause) + SaveMark()); }
};
struct Analytics : BNCore::IAnalyticsManager {
    void Initialise() override { Note("analytics.Initialise"); }
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema>) override {}
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    // The key is 1 for every event, so two open events cannot be told apart by key.
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return 1; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return 1; }
    // Never joins an earlier event: it calls the factory each time and keeps no copy, so two calls
    // with the same type give whatever two runs of the factory return.
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        return make();
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int,
                                                                   const EventFactory& make) override {
        return make();
    }
    void CloseEvent(std::type_index) override {}
    void CloseEventWithKey(std::type_index, int) override {}
    // Has its own name apart from analytics.Pause, so the journal shows which of the two came
    // first and whether a save fell between them.
    void AppSuspendHasBegun(bool suspend) override {
        Note("analytics.AppSuspendHasBegun" + Flag(suspend) + SaveMark());
    }
    void DoOnApplicationPause(bool pause) override { Note("analytics.Pause" + Flag(pause) + SaveMark()); }
    void FlushSession() override { Note("analytics.FlushSession" + SaveMark()); }
};
struct Gdpr : BNCore::IGDPRManager {
    void Initialise(BNCore::GDPRInterface* hook, BNCore::IDeviceSettingsManager* device) override {
        Note("gdpr.Initialise" + Given(hook) + Given(device));
    }
    // Consent counts as given and answered from the start, and SetConsentRecord does not change
    // that.
    bool HasGivenConsent() const override { return true; }
    bool HasAnsweredGDPR() const override { return true; }
    bool DoesGDPRApply() const override { return true; }
    void SetConsentRecord(BNCore::GDPRConsentRecord*) override {}
    void DoOnApplicationPause(bool pause) override { Note("gdpr.Pause" + Flag(pause) + SaveMark()); }
};
struct Attribution : BNCore::IAttributionManager {
    void Initialise() override { Note("attribution.Initialise"); }
    void SendLevelAchievedEvent(int, std::optional<float>) override {}
    void DoOnApplicationPause(bool pause) override { Note("attribution.Pause" + Flag(pause) + SaveMark()); }
};
struct Audio : BNCore::IAudioManager {
    void Initialise(BNCore::AudioInterface* hook) override { Note("audio.Initialise" + Given(hook)); }
    BNAudio::AudioSoundList* GetAudioSoundList() const override { return nullptr; }
    // The callback is not run, so a sound never reports that it ended.
    void Play(const BNAudio::AudioClipReference*, int, uint64_t, bool, bool, std::function<void()>,
              float) override {}
    void PlayOneShot(std::shared_ptr<engine::AudioClip>, int, float, float) override {}
    void SetChannelVolumeInTime(int, float, float) override {}
    void Stop(int) override {}
    BNAudio::AudioChannel* GetChannel(int) override { return nullptr; }
    // Sound and music stay on: SetSFXEnabled(false) is ignored and this still returns true.
    bool GetSFXEnabled() const override { return true; }
    void SetSFXEnabled(bool) override {}
    bool GetMusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
};
struct Haptics : BNCore::IHapticsManager {
    void Initialise() override { Note("haptics.Initialise"); }
    void Trigger(BNHaptics::HapticType) override {}
    void TriggerBurst(int, float, BNHaptics::HapticType, bool, std::function<void()>) override {}
    bool GetSupported() const override { return true; }
    // Stays true after SetEnabled(false), as the setter keeps nothing.
    bool GetEnabled() const override { return true; }
    void SetEnabled(bool) override {}
};

template <class I, class P, class... Args>
void Add(BNCore::BootFactories& factories, Args... args) {
    factories.Register<I>([args...]() -> std::shared_ptr<I> { return std::make_shared<P>(args...); });
}
}  // namespace

// The options are read here and copied into the factories, so changing them afterwards has no
// effect. Journal entries follow the order in which the boot runs the factories and calls the
// services, not the order of these lines.
void RegisterProbes(BNCore::BootFactories& factories, const ProbeOptions& options) {
    Add<BNCore::IDebugger, Debugger>(factories);
    Add<BNCore::IUseStatsManager, UseStats>(factories);
    // Without the device no factory is registered for that interface, which is different from a
    // device that refuses storage. In that case deviceHoldsStorage is not used.
    if (options.withDevice)
        Add<BNCore::IDeviceSettingsManager, Device>(factories, options.deviceHoldsStorage);
    Add<BNCore::ICoreUI, CoreUI>(factories);
    Add<BNCore::IInputController, Input>(factories);
    Add<BNCore::INetworkSettingsManager, Network>(factories);
    Add<BNCore::IIDFAManager, Idfa>(factories);
    Add<BNCore::IWebResourcesManager, WebResources>(factories);
    Add<BNCore::ILocalPushNotification, LocalPush>(factories);
    Add<BNCore::ILoadManager, LoadManager>(factories);
    Add<BNCore::IProgressManager, Progress>(factories);
    Add<BNCore::IClientABTestSystem, ABTests>(factories);
    // Becomes the fixed answer of IsForceABTestMode.
    Add<BNCore::IServer, Server>(factories, options.forcedABTestMode);
    Add<BNCore::IPlayerHandler, Player>(factories);
    Add<BNCore::IGameSettingsManager, GameSettings>(factories);
    Add<BNCore::IAnalyticsManager, Analytics>(factories);
    Add<BNCore::IGDPRManager, Gdpr>(factories);
    Add<BNCore::IAttributionManager, Attribution>(factories);
    Add<BNCore::IAudioManager, Audio>(factories);
    Add<BNCore::IHapticsManager, Haptics>(factories);
}

}  // namespace boottest
