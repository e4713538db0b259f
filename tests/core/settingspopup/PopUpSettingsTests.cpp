/*
 * Drives the settings popup from the button press to the saved switches, with the real save, UI,
 * audio and haptics services behind it. The fixture's constructor registers the component types,
 * writes the assets, then builds the services and hands them to the umbrella, where the popup
 * finds them. Two doubles listen in: one records closed analytics events in place of the real
 * manager, the other notes sounds and passes them on to the real audio manager. Tests call Open(),
 * press the popup's handlers, step frames before reading animations, and compare the two logs and
 * the saved state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSoundList.h"
#include "core/audio/CoreAudioTypes.h"
#include "core/audio/ProjectAudioInterface.h"
#include "core/audio/ToggleEvents.h"
#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/HapticsTypes.h"
#include "core/save/BucketAudio.h"
#include "core/save/BucketHaptic.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/settingspopup/PopUpSettings.h"
#include "core/settingspopup/PrivacyPolicyLinkSource.h"
#include "core/settingspopup/SettingsButton.h"
#include "core/settingspopup/SettingsPopupTypes.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUITypes.h"
#include "core/ui/PopUpBase.h"
#include "core/uianimator/UIAnimator.h"
#include "platform/anim/AnimTypes.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTypes.h"
#include "platform/device/SystemInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/net/Reachability.h"
#include "platform/net/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"
#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/PlayerInteractionSchema.h"
#include "tests/support/TestWorld.h"

namespace {

using BNAnalytics::PlayerInteractionSchema;
using BNUserInterface::PopUpSettings;
using P = BNAnalytics::AnalyticParameterTypes;

// Keeps each closed event as "context action value".
class RecordingAnalytics final : public BNCore::IAnalyticsManager {
public:
    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema> event) override {
        // Flattens the event into text on arrival, for example "player_interaction Audio SFX
        // TOGGLED 0": event name, context "Audio SFX", action and value.
        events.push_back(event->EventName() + " " + event->GetDictValue<P::AppActionContext, std::string>() +
                         " " + event->GetDictValue<P::AppActionType, std::string>() + " " +
                         std::to_string(event->GetDictValue<P::AppActionValue, int32_t>()));
    }
    // Open, debug and keyed events leave no record, so the event list holds only what came through
    // AddClosedEvent.
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    // Nothing is joined: each call builds a fresh event with the caller's factory, so callers
    // still get an object to fill in.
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
    void AppSuspendHasBegun(bool) override {}
    void DoOnApplicationPause(bool) override {}
    void FlushSession() override {}

    std::vector<std::string> events;
};

// The real audio manager, with a note of every button sound played through it.
class ListeningAudio final : public BNCore::IAudioManager {
public:
    void Initialise(BNCore::AudioInterface* audioInterface) override { real.Initialise(audioInterface); }
    BNAudio::AudioSoundList* GetAudioSoundList() const override { return real.GetAudioSoundList(); }
    void Play(const BNAudio::AudioClipReference* clipRef, int channel, uint64_t delay, bool force,
              bool looping, std::function<void()> callback, float pitch) override {
        // Sounds are told apart by address: clipRef is compared with the members of the list the
        // audio manager holds. This needs Initialise to have run with a list, and a copy of a
        // reference would count as "other".
        const BNAudio::AudioSoundList* list = real.GetAudioSoundList();
        const std::string name = clipRef == &list->ButtonPositive   ? "positive"
                                 : clipRef == &list->ButtonNegative ? "negative"
                                                                    : "other";
        // Button sounds are expected on channel 2, forced, not looping and at pitch 1. Any
        // difference adds a suffix, so the plain name no longer matches in the tests; the delay is
        // not checked.
        played.push_back(name +
                         (channel == 2 && force && !looping && pitch == 1.0f ? "" : " (wrong settings)"));
        // The note is made before the real manager decides anything, so a sound is listed even
        // while sound effects are switched off.
        real.Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
    }
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, int channel, float volume,
                     float pitch) override {
        // Passed on without a note: played lists only what goes through Play.
        real.PlayOneShot(std::move(clip), channel, volume, pitch);
    }
    void SetChannelVolumeInTime(int channel, float volume, float time) override {
        real.SetChannelVolumeInTime(channel, volume, time);
    }
    void Stop(int channel) override { real.Stop(channel); }
    BNAudio::AudioChannel* GetChannel(int channel) override { return real.GetChannel(channel); }
    bool GetSFXEnabled() const override { return real.GetSFXEnabled(); }
    void SetSFXEnabled(bool enabled) override { real.SetSFXEnabled(enabled); }
    bool GetMusicEnabled() const override { return real.GetMusicEnabled(); }
    void SetMusicEnabled(bool enabled) override { real.SetMusicEnabled(enabled); }

    // Held by value, so the real manager lives exactly as long as this wrapper.
    BNAudio::AudioManager real;
    std::vector<std::string> played;
};

// A shipped asset's text (the test main points RH_ASSETS at the source tree's assets).
std::string SourceAsset(const std::string& path) {
    // Without the variable the path is relative to the working directory.
    const char* root = std::getenv("RH_ASSETS");
    std::ifstream file(std::string(root ? root : "assets") + "/" + path);
    std::stringstream text;
    // A file that does not open yields an empty string here, with no error raised.
    text << file.rdbuf();
    return text.str();
}

// The boot's services for the popup: save data, the core UI with a root canvas and the information
// popup, analytics, the audio manager on the game's mixer and the haptics manager.
class PopUpSettingsTest : public TestWorld {
protected:
    // The memory size is a constructor argument because it has to be in place before the services
    // start; a derived fixture passes its own.
    explicit PopUpSettingsTest(int memoryMb = 2048) {
        // Prefab JSON names its components by type, such as "PopUpInfo", so the types are
        // registered before anything is loaded or instantiated.
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        BNCore::RegisterCoreUITypes();
        BNCore::RegisterBrenloTypes();
        BNAudio::RegisterCoreAudioTypes();
        BNHaptics::RegisterHapticsTypes();
        BNUserInterface::RegisterSettingsPopupTypes();
        engine::TypeRegistry::Register<BNCore::CoreUIInterface>();
        // The shipped template with its animations, and the game's mixer.
        for (const char* path :
             {"Resources/Prefabs/Popups/PopUpSettings.prefab.json",
              "Resources/Anim/PopUpSettings.controller.json", "Resources/Anim/SettingsToggle.controller.json",
              "Resources/Audio/MainMixer.mixer.json"})
            WriteAsset(path, SourceAsset(path));
        WriteAsset("Resources/Prefabs/Popups/Info.prefab.json",
                   R"({"id": 1, "name": "Info", "components": [{"type": "PopUpInfo"}]})");
        // The asset reference leaves out the Resources folder and the file ending, just as the
        // Load calls further down do.
        WriteAsset("Resources/Prefabs/Hook.prefab.json", R"({"id": 1, "name": "Hook", "components": [
            {"type": "CoreUIInterface", "fields": {"m_infoPopUp": {"asset": "Prefabs/Popups/Info"}}}]})");

        // Takes the current facts and replaces only the memory size, so the other host facts stay
        // as they were.
        engine::HostFacts facts = engine::SystemInfo::Get().Facts();
        facts.systemMemoryMb = memoryMb;
        engine::SystemInfo::Get().SetFacts(facts);
        // Lets the privacy policy test read the requested links back from Recorded().
        World().Service<engine::UrlOpener>().SetHeadless(true);
        // Supplies the event made for a switch change. Context and value come from the caller and
        // the action is fixed to TOGGLED, which gives the texts the tests compare.
        World().Service<BNCore::ToggleEvents>().SetMaker([](const std::string& context, int32_t value) {
            return std::make_shared<PlayerInteractionSchema>(
                context, PlayerInteractionSchema::InteractionAction::TOGGLED, value);
        });

        engine::GameObject* boot = engine::GameObject::Create("Boot");
        // Boot carries the save hook, which the fixture keeps as a raw pointer and hands to
        // further managers in SavedSwitch, so the object has to outlive scene changes.
        engine::Object::DontDestroyOnLoad(boot);
        m_saveHook = boot->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        save.Initialise(m_saveHook);
        m_canvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        auto* hook = engine::Instantiate(engine::Resources::Load<BNCore::CoreUIInterface>("Prefabs/Hook"));
        hook->SetCanvas(m_canvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(hook);
        BNCore::CoreServices services;
        // Only lent: the world's service keeps owning the manager, while the core UI is passed
        // with shared ownership.
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.coreUI = coreUI;
        BNCore::Umbrella& umbrella = BNCore::Umbrella::Instance();
        umbrella.InitialiseCoreUmbrella(services);
        m_analytics = std::make_shared<RecordingAnalytics>();
        umbrella.InitialiseAnalyticsUmbrella(m_analytics);

        auto mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer");
        auto* audioHook = boot->AddComponent<BNAudio::ProjectAudioInterface>();
        // The four snapshots have the same type, so a swapped pair would still compile; the order
        // is all, none, music only, effects only. The sound list gets no clips here, as
        // ListeningAudio needs only the addresses of its members.
        audioHook->Set(mixer, mixer->FindSnapshot("All"), mixer->FindSnapshot("None"),
                       mixer->FindSnapshot("MusicOnly"), mixer->FindSnapshot("SFXOnly"),
                       std::make_shared<BNAudio::AudioSoundList>());
        m_audio = std::make_shared<ListeningAudio>();
        m_audio->Initialise(audioHook);
        umbrella.InitialiseAudioUmbrella(m_audio);
        auto haptics = std::make_shared<BNHaptics::HapticsManagerService>();
        haptics->Initialise();
        umbrella.InitialiseHapticsUmbrella(haptics);
    }

    // Presses a new settings button and returns the popup it opened, or nullptr when the canvas
    // has no child or its last child is not a settings popup.
    PopUpSettings* Open() {
        auto* button =
            engine::GameObject::Create("SettingsButton")->AddComponent<BNUserInterface::SettingsButton>();
        button->OnPress();
        // The new popup is drawn on top: the canvas's last child (an earlier one may still be closing).
        engine::Transform* canvas = m_canvas->GetTransform();
        // With an earlier popup still closing the canvas has two children, and index 1 is the new
        // one.
        PopUpSettings* popup = canvas->GetChildCount() == 0 ? nullptr
                                                            : canvas->GetChild(canvas->GetChildCount() - 1)
                                                                  ->GetGameObject()
                                                                  ->GetComponent<PopUpSettings>();
        // The lookup comes first, so the popup already has two frames behind it when the caller
        // reads its animations.
        Step(2);
        return popup;
    }
    // Searches inactive objects as well, so the toggle is found even when its row is hidden. The
    // names must match those in the shipped template, or the result is nullptr.
    static BNCore::UIAnimator* Toggle(PopUpSettings* popup, const char* name) {
        for (auto* animator : popup->GetGameObject()->GetComponentsInChildren<BNCore::UIAnimator>(true)) {
            if (animator->GetGameObject()->GetName() == name) return animator;
        }
        return nullptr;
    }
    // The row is the toggle's parent, and showing or hiding it affects the whole line.
    static engine::GameObject* Row(PopUpSettings* popup) {
        return Toggle(popup, "HapticToggle")->GetTransform()->GetParent()->GetGameObject();
    }
    // A new save manager over the same preferences store, as at the next start.
    bool SavedSwitch(const char* key) {
        // Writes the pending changes first, as the second manager sees only the store. The default
        // is true, so a false result proves that false was stored, while true may also mean that
        // nothing was.
        World().Service<BNCore::SaveDataManager>().Save();
        BNCore::SaveDataManager next;
        next.Initialise(m_saveHook);
        return next.GetBool(key, "", true);
    }
    // Counts exact names, so a sound noted with the wrong settings is not included.
    long Count(const std::string& sound) const {
        return std::count(m_audio->played.begin(), m_audio->played.end(), sound);
    }

    BNCore::ProjectSaveDataInterface* m_saveHook = nullptr;
    engine::Canvas* m_canvas = nullptr;
    std::shared_ptr<RecordingAnalytics> m_analytics;
    std::shared_ptr<ListeningAudio> m_audio;
};

TEST_F(PopUpSettingsTest, OpensShowingTheSwitchesWithThePositiveSound) {
    PopUpSettings* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Toggle(popup, "SoundToggle")->GetCurrentAnim(), PopUpSettings::ANIM_ON);
    EXPECT_TRUE(Row(popup)->IsActiveSelf());
    EXPECT_EQ(Toggle(popup, "HapticToggle")->GetCurrentAnim(), PopUpSettings::ANIM_ON);
    // The whole log is compared: opening plays one sound, with the right settings, and reports no
    // event.
    EXPECT_EQ(m_audio->played, std::vector<std::string>{"positive"});
    EXPECT_TRUE(m_analytics->events.empty());
}

TEST_F(PopUpSettingsTest, EachTogglePersistsAndIsReportedOnce) {
    PopUpSettings* popup = Open();
    popup->OnSoundTogglePressed();
    popup->OnHapticTogglePressed();
    Step();
    // One step after the press the animation is still the slide; the resting state comes later.
    EXPECT_EQ(Toggle(popup, "SoundToggle")->GetCurrentAnim(), PopUpSettings::ANIM_SLIDEOFF);
    EXPECT_EQ(Toggle(popup, "HapticToggle")->GetCurrentAnim(), PopUpSettings::ANIM_SLIDEOFF);
    // The events follow the order of the presses, and the value is the new state, 0 for off.
    EXPECT_EQ(m_analytics->events, (std::vector<std::string>{"player_interaction Audio SFX TOGGLED 0",
                                                             "player_interaction Haptics TOGGLED 0"}));
    // The first entry comes from opening the popup; each switch turned off adds a negative sound.
    EXPECT_EQ(m_audio->played, (std::vector<std::string>{"positive", "negative", "negative"}));
    EXPECT_FALSE(SavedSwitch(BNCore::BucketAudio::SFX_ENABLED));
    // The sound switch covers effects only, so the music setting must stay on.
    EXPECT_TRUE(SavedSwitch(BNCore::BucketAudio::MUSIC_ENABLED));
    EXPECT_FALSE(SavedSwitch(BNCore::BucketHaptic::HAPTIC_ENABLED));

    // A second popup opens on the saved state; pressing again restores it.
    popup->OnClosePressed();
    popup = Open();
    // The saved state shows at once as the resting OFF animation, without a slide.
    EXPECT_EQ(Toggle(popup, "SoundToggle")->GetCurrentAnim(), PopUpSettings::ANIM_OFF);
    EXPECT_EQ(Toggle(popup, "HapticToggle")->GetCurrentAnim(), PopUpSettings::ANIM_OFF);
    popup->OnSoundTogglePressed();
    Step();
    EXPECT_EQ(Toggle(popup, "SoundToggle")->GetCurrentAnim(), PopUpSettings::ANIM_SLIDEON);
    EXPECT_EQ(m_audio->played.back(), "positive");
    EXPECT_EQ(m_analytics->events.back(), "player_interaction Audio SFX TOGGLED 1");
    // Two events from the first popup and one from this press: opening and closing report nothing.
    EXPECT_EQ(m_analytics->events.size(), 3u);
    EXPECT_TRUE(SavedSwitch(BNCore::BucketAudio::SFX_ENABLED));
    Step(30);
    EXPECT_EQ(Toggle(popup, "SoundToggle")->GetCurrentAnim(), PopUpSettings::ANIM_ON);  // the slide settles
}

TEST_F(PopUpSettingsTest, CloseAndContactPlayTheirSounds) {
    PopUpSettings* popup = Open();
    popup->OnEmailPressed();  // online: nothing shown
    EXPECT_EQ(BNCore::PopUpBase::NumPopupsActive(), 1);
    EXPECT_EQ(m_audio->played.back(), "positive");
    // From here on the device counts as offline, so the same button takes the other path.
    engine::Reachability::Set(engine::NetworkReachability::NotReachable);
    popup->OnEmailPressed();
    EXPECT_EQ(BNCore::PopUpBase::NumPopupsActive(), 2);  // the information popup
    EXPECT_EQ(m_audio->played.back(), "negative");

    // The reference turns false once the popup is destroyed, which the raw pointer cannot show.
    // After the steps below popup must not be used.
    engine::Ref<PopUpSettings> ref(popup);
    // The offline press has already added a negative sound, so closing is measured against this
    // count.
    const long negativesBefore = Count("negative");
    popup->OnClosePressed();
    Step(30);
    EXPECT_FALSE(ref);
    EXPECT_GE(Count("negative"), negativesBefore + 1);
    // Covers each button sound of the test, from opening to closing.
    EXPECT_EQ(Count("positive (wrong settings)") + Count("negative (wrong settings)"), 0);
}

TEST_F(PopUpSettingsTest, ThePrivacyPolicyOpensOnlyAWebLink) {
    PopUpSettings* popup = Open();
    // With no reader set the press must open nothing; an extra entry would break the exact
    // comparison at the end.
    popup->OnPrivacyPolicyPressed();  // no settings document yet
    auto& source = World().Service<BNUserInterface::PrivacyPolicyLinkSource>();
    // An empty text, a file link and a script link are ignored. Only the web link gets through,
    // with its query and semicolon unchanged, so five presses leave one record.
    for (const char* link :
         {"", "file:///etc/passwd", "javascript:alert(1)", "https://example.org/privacy?a=1;b"}) {
        // Captured by value because the source keeps the reader after this pass of the loop, when
        // the loop variable is gone.
        source.SetReader([link] { return std::optional<std::string>(link); });
        popup->OnPrivacyPolicyPressed();
    }
    EXPECT_EQ(World().Service<engine::UrlOpener>().Recorded(),
              std::vector<std::string>{"https://example.org/privacy?a=1;b"});
    // A space becomes %20 and not a plus sign, a real plus becomes %2B and a slash %2F, while
    // letters stay as they are.
    EXPECT_EQ(PopUpSettings::MyEscapeURL("a b+c/d"), "a%20b%2Bc%2Fd");
}

// The same world with 1023 MB in place of 2048. The base constructor applies it before the haptics
// manager starts, so a test body would be too late to set it.
class PopUpSettingsWithoutHapticsTest : public PopUpSettingsTest {
protected:
    PopUpSettingsWithoutHapticsTest() : PopUpSettingsTest(1023) {}
};

TEST_F(PopUpSettingsWithoutHapticsTest, ADeviceThatCannotVibrateShowsNoHapticsRow) {
    PopUpSettings* popup = Open();
    // Only the haptics row is hidden; the sound switch beside it still opens in its saved state.
    EXPECT_FALSE(Row(popup)->IsActiveSelf());
    EXPECT_EQ(Toggle(popup, "SoundToggle")->GetCurrentAnim(), PopUpSettings::ANIM_ON);
}

}  // namespace
