/*
 * Tests the facade through which game code reaches its services. A test hands services, or none,
 * to an Initialise call and then uses the matching accessor, which forwards to the service or
 * answers with a default. The recording managers append a line to a shared list for selected
 * calls, so the tests can see which arguments arrived. The last two tests cover a service that
 * lives on a component and can vanish, and a real save manager whose data ends up in the
 * preferences store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/facade/Umbrella.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

// The analytics module defines the real schemas; these stand in for their shape.
namespace BNAnalytics {
// The virtual destructor makes the schemas polymorphic, so an open event can be told from a closed
// one at run time through a base pointer.
class BaseSchema {
public:
    virtual ~BaseSchema() = default;
};
class OpenSchema : public BaseSchema {};
}  // namespace BNAnalytics

namespace BNHaptics {
// The values show up in the recorded calls: MEDIUM is written as type2.
enum class HapticType : int { SELECTION = 0, LIGHT = 1, MEDIUM = 2 };
}

namespace {

using BNCore::ServiceRef;
using BNCore::Umbrella;

struct PopupEvent : BNAnalytics::OpenSchema {};
// Derives straight from the base, which makes it a closed event; PopupEvent above is the open
// counterpart.
struct InstallEvent : BNAnalytics::BaseSchema {};

// Shared by the recorders and alive across tests, so the fixture empties it before a test begins.
std::vector<std::string> s_calls;

// Writes down the calls that play a sound or change a volume and ignores the others. The name
// begins each line, so two managers can be told apart. The callback is noted but not run.
struct RecordingAudio : BNCore::IAudioManager {
    explicit RecordingAudio(std::string name = "audio") : m_name(std::move(name)) {}
    void Initialise(BNCore::AudioInterface*) override {}
    BNAudio::AudioSoundList* GetAudioSoundList() const override { return nullptr; }
    void Play(const BNAudio::AudioClipReference*, int channel, uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch) override {
        // Flags and the callback leave a word only when set, so a missing "loop" means false.
        // std::to_string prints six decimals, which is why a pitch of 1 reads pitch1.000000.
        s_calls.push_back(m_name + ".Play ch" + std::to_string(channel) + " delay" + std::to_string(delay) +
                          (force ? " force" : "") + (looping ? " loop" : "") + (callback ? " cb" : "") +
                          " pitch" + std::to_string(pitch));
    }
    void PlayOneShot(std::shared_ptr<engine::AudioClip>, int channel, float volume, float pitch) override {
        s_calls.push_back(m_name + ".PlayOneShot ch" + std::to_string(channel) + " vol" +
                          std::to_string(volume) + " pitch" + std::to_string(pitch));
    }
    void SetChannelVolumeInTime(int channel, float volume, float time) override {
        s_calls.push_back(m_name + ".Volume ch" + std::to_string(channel) + " " + std::to_string(volume) +
                          " in " + std::to_string(time));
    }
    void Stop(int) override {}
    BNAudio::AudioChannel* GetChannel(int) override { return nullptr; }
    bool GetSFXEnabled() const override { return true; }
    void SetSFXEnabled(bool) override {}
    bool GetMusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    std::string m_name;
};

struct RecordingHaptics : BNCore::IHapticsManager {
    void Initialise() override {}
    void Trigger(BNHaptics::HapticType) override {}
    void TriggerBurst(int amount, float spacing, BNHaptics::HapticType type, bool realTime,
                      std::function<void()> onComplete) override {
        // Uses the same scheme, except that realTime writes a word either way: "real" or "game".
        s_calls.push_back("Burst " + std::to_string(amount) + " " + std::to_string(spacing) + " type" +
                          std::to_string(static_cast<int>(type)) + (realTime ? " real" : " game") +
                          (onComplete ? " cb" : ""));
    }
    bool GetSupported() const override { return true; }
    bool GetEnabled() const override { return true; }
    void SetEnabled(bool) override {}
};

struct RecordingAnalytics : BNCore::IAnalyticsManager {
    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema>) override { s_calls.push_back("closed"); }
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override { s_calls.push_back("open"); }
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    // 7 and the 8 below differ from each other and from the -1 of a facade without a manager, so a
    // result tells where it came from.
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return 7; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return 8; }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        // Calls the factory the first time and hands out that event from then on. The single slot
        // ignores the type index, so one recorder serves one event type.
        if (!m_kept) m_kept = make();
        return m_kept;
    }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEventWithKey(std::type_index, int,
                                                                   const EventFactory& make) override {
        // The keyed variant keeps nothing: it makes a new event on each call and ignores the key.
        return make();
    }
    void CloseEvent(std::type_index) override {}
    void CloseEventWithKey(std::type_index, int) override {}
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override {}
    void FlushSession() override {}
    std::shared_ptr<BNAnalytics::OpenSchema> m_kept;
};

// Device settings live on a component: the facade must not reach it once it is destroyed.
class DeviceComponent : public engine::Behaviour, public BNCore::IDeviceSettingsManager {
public:
    // These answers differ from what the facade gives without a service, so a test can tell a live
    // component from a missing one.
    std::string GetLanguageCode() const override { return "fr"; }
    std::string GetRegion() const override { return "FR"; }
    bool HasStoragePermission() const override { return true; }
    bool IsIDFAHardPopUpAvailable() const override { return true; }
    bool IsIDFASoftPopUpAvailable() const override { return true; }
};

class UmbrellaTest : public TestWorld {
protected:
    UmbrellaTest() { s_calls.clear(); }
    Umbrella& Facade() { return Umbrella::Instance(); }
};

TEST_F(UmbrellaTest, AccessorsAreEmptyUntilInitialisedAndTheFirstServicesStay) {
    // Before its Initialise call an accessor is null, which differs from one initialised without a
    // service: that one exists and answers with defaults.
    EXPECT_EQ(Facade().Core(), nullptr);
    EXPECT_EQ(Facade().Audio(), nullptr);
    EXPECT_EQ(Facade().Rating(), nullptr);

    Facade().InitialiseAudioUmbrella(std::make_shared<RecordingAudio>("first"));
    BNCore::AudioAccess* audio = Facade().Audio();
    Facade().InitialiseAudioUmbrella(std::make_shared<RecordingAudio>("second"));
    // The second Initialise is ignored as a whole: the access object stays the same, and the call
    // below still goes to "first".
    EXPECT_EQ(Facade().Audio(), audio);
    Facade().Audio()->PlaySFX(nullptr);
    ASSERT_EQ(s_calls.size(), 1u);
    // rfind with position 0 is a prefix test: "first.Play ch2" gives 0, and a line from "second"
    // would give npos.
    EXPECT_EQ(s_calls[0].rfind("first.", 0), 0u) << s_calls[0];
}

TEST_F(UmbrellaTest, WithoutServicesEveryAccessorAnswersInertly) {
    // Null services still create the access objects, which is what makes the dereferences below
    // valid.
    Facade().InitialiseCoreUmbrella({});
    Facade().InitialiseGameCoreUmbrella(nullptr);
    Facade().InitialiseServerUmbrella(nullptr, nullptr, nullptr);
    Facade().InitialiseGameSettingsUmbrella(nullptr);
    Facade().InitialiseAnalyticsUmbrella(nullptr);
    Facade().InitialiseGDPRUmbrella(nullptr);
    Facade().InitialiseAttributionUmbrella(nullptr);
    Facade().InitialiseAudioUmbrella(nullptr);
    Facade().InitialiseHapticsUmbrella(nullptr);

    BNCore::CoreAccess& core = *Facade().Core();
    EXPECT_FALSE(core.GetMouseButton(0));
    EXPECT_FALSE(core.GetMouseButtonDown(0));
    EXPECT_TRUE(core.GetBool("simple_bank_money", true));
    // With no save manager the write is dropped, so the next read returns its own default of true
    // and not the false set here.
    core.SetBool("simple_bank_money", false);
    EXPECT_TRUE(core.GetBool("simple_bank_money", true));
    EXPECT_EQ(core.GetInt("k", 7, "sub"), 7);
    EXPECT_TRUE(core.GetList<int>("k").empty());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((core.GetDictionary<std::string, int>("k").empty()));
    // An absent value is nullopt and not an empty string, so callers can tell "no service" from
    // "empty answer".
    EXPECT_EQ(core.DeviceGetLanguageCode(), std::nullopt);
    EXPECT_EQ(core.GetCanvas(), nullptr);
    EXPECT_FALSE(core.IsAirplaneMode());
    // The exception among these yes-or-no answers: a missing service must not keep the player from
    // playing.
    EXPECT_TRUE(core.CheckForConnectionToPlay());
    EXPECT_FALSE(core.IsIDFAAnswered());
    EXPECT_EQ(core.GetCachedResource("a.png"), std::nullopt);

    BNCore::ProgressManagerAccess& progress = Facade().GameCore()->ProgressManager();
    EXPECT_EQ(progress.GetCurrentLevel(), 0);
    EXPECT_EQ(progress.GetCurrentStage(), 0);
    EXPECT_FALSE(progress.CompleteStage());

    BNCore::ServerAccess& server = *Facade().Server();
    EXPECT_FALSE(server.GetHasAuthPlayer());
    EXPECT_EQ(server.GetPlayerID(), std::nullopt);
    EXPECT_FALSE(server.GetIsLiveEnvironment());
    EXPECT_EQ(server.AddRequest(nullptr, "group", {}, {}), std::nullopt);

    BNCore::AnalyticsAccess& analytics = *Facade().Analytics();
    // -1 stands for "no key", as there is no manager to hand one out.
    EXPECT_EQ(analytics.AddEventWithKey(std::make_shared<InstallEvent>()), -1);
    // The facade makes the event itself, so callers can fill it in without a null check. Holding
    // on to it here also keeps its address from being reused by the next one, which the comparison
    // relies on.
    auto joined = analytics.GetOrJoinEvent<PopupEvent>();
    ASSERT_NE(joined, nullptr);
    EXPECT_NE(analytics.GetOrJoinEvent<PopupEvent>(), joined);  // a fresh one each time: nothing is kept

    EXPECT_EQ(Facade().GameSettings()->GetGameSettings(), nullptr);
    EXPECT_FALSE(Facade().GDPR()->HasGivenConsent());
    EXPECT_FALSE(Facade().GDPR()->DoesGDPRApply());
    EXPECT_FALSE(Facade().Audio()->SFXEnabled());
    EXPECT_EQ(Facade().Audio()->GetChannel(2), nullptr);
    EXPECT_FALSE(Facade().Haptics()->GetSupported());
    EXPECT_FALSE(Facade().Haptics()->GetEnabled());
}

TEST_F(UmbrellaTest, TheInertAdvertFinishesBeforeReturning) {
    Facade().InitialiseAdsUmbrella();
    BNCore::AdsAccess& ads = *Facade().Ads();
    EXPECT_FALSE(ads.CanShowRewardAd("shop"));
    EXPECT_FALSE(ads.CanShowInterstitialAd("shop"));
    EXPECT_FALSE(ads.IsAdShowing());
    std::vector<int> results;
    ads.ShowRewardAd("shop",
                     [&](BNCore::VideoResult result) { results.push_back(static_cast<int>(result)); });
    // The callback has run by the time ShowRewardAd returns, exactly once, so a caller waiting for
    // the end of the advert is not left hanging.
    EXPECT_EQ(results, std::vector<int>{3});
    // Calling an empty std::function throws, so the facade has to test it first.
    ads.ShowRewardAd("shop", {});  // no callback: nothing to report
    bool finished = false;
    ads.ShowInterstitialAd("level", [&] { finished = true; });
    EXPECT_TRUE(finished);

    Facade().InitialiseCrossPromotionUmbrella();
    EXPECT_FALSE(Facade().CrossPromotion()->TryShowCrossPromotionBootInterstitial());
}

TEST_F(UmbrellaTest, AudioAndHapticsDefaultsReachTheManager) {
    Facade().InitialiseAudioUmbrella(std::make_shared<RecordingAudio>());
    Facade().InitialiseHapticsUmbrella(std::make_shared<RecordingHaptics>());
    Facade().Audio()->PlaySFX(nullptr);
    Facade().Audio()->PlayMusic(nullptr);
    Facade().Audio()->PlayOneShotSFX(nullptr);
    Facade().Audio()->SetChannelVolume(1, 0.5f);
    Facade().Haptics()->TriggerBurst();
    // The literals spell out the facade's defaults. Effects go to channel 2 and music to channel
    // 1, both forced, without delay, loop or callback. A volume change without a time takes effect
    // in 0 seconds, and a burst is 15 pulses spaced 0.1 apart, in game time.
    EXPECT_EQ(s_calls,
              (std::vector<std::string>{
                  "audio.Play ch2 delay0 force pitch1.000000", "audio.Play ch1 delay0 force pitch1.000000",
                  "audio.PlayOneShot ch2 vol1.000000 pitch1.000000", "audio.Volume ch1 0.500000 in 0.000000",
                  "Burst 15 0.100000 type2 game"}));
}

TEST_F(UmbrellaTest, AnalyticsSortsOpenFromClosedEventsAndJoinsTheKeptOne) {
    auto manager = std::make_shared<RecordingAnalytics>();
    Facade().InitialiseAnalyticsUmbrella(manager);
    BNCore::AnalyticsAccess& analytics = *Facade().Analytics();
    // Both events go through the same AddEvent; the facade picks the closed or the open route by
    // the event's type.
    analytics.AddEvent(std::make_shared<InstallEvent>());
    analytics.AddEvent(std::make_shared<PopupEvent>());
    EXPECT_EQ(s_calls, (std::vector<std::string>{"closed", "open"}));
    EXPECT_EQ(analytics.AddEventWithKey(std::make_shared<InstallEvent>()), 7);
    auto joined = analytics.GetOrJoinEvent<PopupEvent>();
    // The manager's kept event comes back on both calls, whereas a facade without a manager makes
    // a new one each time.
    EXPECT_EQ(analytics.GetOrJoinEvent<PopupEvent>(), joined);
}

TEST_F(UmbrellaTest, AServiceOnAComponentReadsAsNoneOnceTheComponentIsGone) {
    engine::TypeRegistry::Register<DeviceComponent>();
    engine::GameObject* object = engine::GameObject::Create("DeviceSettingsManager");
    auto* device = object->AddComponent<DeviceComponent>();
    BNCore::CoreServices services;
    // OfComponent ties the reference to the component's lifetime, so the facade finds no service
    // after the destruction instead of following a dead pointer.
    services.deviceSettingsManager = ServiceRef<BNCore::IDeviceSettingsManager>::OfComponent(device);
    Facade().InitialiseCoreUmbrella(services);
    EXPECT_EQ(Facade().Core()->DeviceGetRegion(), "FR");
    EXPECT_TRUE(Facade().Core()->IsIDFAHardPopUpAvailable());

    engine::Object::DestroyImmediate(object);
    // The facade was not initialised again: the same reference now reads as none, and the answers
    // fall back to the defaults.
    EXPECT_EQ(Facade().Core()->DeviceGetRegion(), std::nullopt);
    EXPECT_FALSE(Facade().Core()->IsIDFAHardPopUpAvailable());
}

TEST_F(UmbrellaTest, SaveValuesGoToTheSaveStoreWhenThereIsOne) {
    BNCore::SaveDataManager& save = World().Service<BNCore::SaveDataManager>();
    BNCore::ProjectSaveDataInterface* hook =
        engine::GameObject::Create("Boot")->AddComponent<BNCore::ProjectSaveDataInterface>();
    // The manager needs the hook before values can be stored, since the hook belongs to its
    // set-up; the facade gets it afterwards.
    save.Initialise(hook);
    BNCore::CoreServices services;
    // Borrowed leaves ownership with the world, so the manager has to outlive its use through the
    // facade.
    services.saveDataManager = ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
    Facade().InitialiseCoreUmbrella(services);

    BNCore::CoreAccess& core = *Facade().Core();
    core.SetInt("simple_bank_money", 12, "coin");
    // The argument order differs: the manager takes key, sub-key, default, while the facade takes
    // key, default, sub-key. Both read the 12 stored under "coin".
    EXPECT_EQ(save.GetInt("simple_bank_money", "coin", 0), 12);
    EXPECT_EQ(core.GetInt("simple_bank_money", 0, "coin"), 12);
    core.SetBool("no_bucket_has_this", true);  // unregistered: dropped
    EXPECT_FALSE(core.GetBool("no_bucket_has_this", false));
    // The sub-key separates values under one key, so the list is stored beside the 12 under
    // "coin".
    core.SetList<int>("simple_bank_money", {1, 2}, "list");
    EXPECT_EQ(core.GetList<int>("simple_bank_money", "list"), (std::vector<int>{1, 2}));
    // Writes the buckets out to the preferences store. The text there is checked for being
    // present, not for its format.
    core.SaveBucketData();
    EXPECT_NE(engine::PlayerPrefs::GetString("BUCKET_GAMEPLAYSUBMODULE"), "");
}

}  // namespace
