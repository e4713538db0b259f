/*
 * Gives audio tests a working facade without running the boot sequence, and records toggle events
 * as text. The constructor builds the save manager, the UI and the analytics, then copies the
 * mixer into the test's assets; Boot is a separate call, so a test can store switch values before
 * the manager reads them. Events travel from the manager through the toggle maker to
 * RecordingAnalytics, which appends them to the fixture's m_events. The helpers that read the
 * mixer or the channels need Boot to have run.
 */
#pragma once
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/audio/AudioChannel.h"
#include "core/audio/AudioClipReference.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSoundList.h"
#include "core/audio/CoreAudioTypes.h"
#include "core/audio/ProjectAudioInterface.h"
#include "core/audio/ToggleEvents.h"
#include "core/boot/CoreUIInterface.h"
#include "core/brenlo/BrenloTypes.h"
#include "core/facade/Umbrella.h"
#include "core/facade/services/IAnalyticsManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataManager.h"
#include "core/ui/CoreUI.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "settings/analytics/AnalyticParameterTypes.h"
#include "settings/analytics/PlayerInteractionSchema.h"
#include "tests/platform/audio/WavBytes.h"
#include "tests/support/TestWorld.h"

// Keeps each closed event as "name context action value".
class RecordingAnalytics final : public BNCore::IAnalyticsManager {
public:
    // The journal is borrowed, so clearing the fixture's vector also resets the recording. The
    // vector has to exist for as long as events can arrive.
    explicit RecordingAnalytics(std::vector<std::string>& journal) : m_journal(journal) {}
    void Initialise() override {}
    void AddClosedEvent(std::shared_ptr<BNAnalytics::BaseSchema> event) override {
        using P = BNAnalytics::AnalyticParameterTypes;
        // Joins the parts with single spaces, so switching music off reads "player_interaction
        // Audio Music TOGGLED 0", where "Audio Music" is the context and 0 the value.
        m_journal.push_back(event->EventName() + " " +
                            event->GetDictValue<P::AppActionContext, std::string>() + " " +
                            event->GetDictValue<P::AppActionType, std::string>() + " " +
                            std::to_string(event->GetDictValue<P::AppActionValue, int32_t>()));
    }
    // Events sent any other way than through AddClosedEvent leave no entry in the journal.
    void AddOpenEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    void AddDebugEvent(std::shared_ptr<BNAnalytics::OpenSchema>) override {}
    int AddEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    int AddDebugEventWithKey(std::shared_ptr<BNAnalytics::BaseSchema>) override { return -1; }
    std::shared_ptr<BNAnalytics::OpenSchema> GetOrJoinEvent(std::type_index,
                                                            const EventFactory& make) override {
        // Makes a new event on every call and does not remember it, so no two callers ever share
        // one here.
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

private:
    std::vector<std::string>& m_journal;
};

// What the analytics module registers at start-up.
inline void RegisterToggleEvents(engine::World& world) {
    // The maker belongs to the world's ToggleEvents service, so it has to be set again for each
    // new world. It fixes the action to TOGGLED and leaves the context and the value to the
    // caller.
    world.Service<BNCore::ToggleEvents>().SetMaker([](const std::string& context, int32_t value) {
        return std::make_shared<BNAnalytics::PlayerInteractionSchema>(
            context, BNAnalytics::PlayerInteractionSchema::InteractionAction::TOGGLED, value);
    });
}

// A booted facade (save buckets, a root canvas, recording analytics) with the shipped mixer in the
// test's assets. Boot() makes the audio hook and the manager as the boot's audio step does.
class AudioTestWorld : public TestWorld {
protected:
    AudioTestWorld() {
        BNCore::RegisterBrenloTypes();
        engine::GameObject* bootObject = engine::GameObject::Create("Boot");
        // Keeps the object that carries the save and UI hooks alive if a test loads another scene.
        engine::Object::DontDestroyOnLoad(bootObject);
        m_saveHook = bootObject->AddComponent<BNCore::ProjectSaveDataInterface>();
        auto& save = World().Service<BNCore::SaveDataManager>();
        // The save manager is initialised before the facade gets it, since the audio manager reads
        // its switches from the save when it starts.
        save.Initialise(m_saveHook);
        m_rootCanvas = engine::GameObject::Create("RootCanvas")->AddComponent<engine::Canvas>();
        auto* uiHook = bootObject->AddComponent<BNCore::CoreUIInterface>();
        uiHook->SetCanvas(m_rootCanvas);
        auto coreUI = std::make_shared<BNCore::CoreUI>();
        coreUI->Initialise(uiHook);
        BNCore::CoreServices services;
        // Borrowed, because the world owns the save manager; the UI object below is shared with
        // the facade instead.
        services.saveDataManager = BNCore::ServiceRef<BNCore::SaveDataManager>::Borrowed(&save);
        services.coreUI = coreUI;
        BNCore::Umbrella::Instance().InitialiseCoreUmbrella(services);

        engine::RegisterAudioTypes();
        BNAudio::RegisterCoreAudioTypes();
        BNCore::Umbrella::Instance().InitialiseAnalyticsUmbrella(
            std::make_shared<RecordingAnalytics>(m_events));
        RegisterToggleEvents(World());
        WriteAsset("Resources/Audio/MainMixer.mixer.json",
                   ReadRepoAsset("Resources/Audio/MainMixer.mixer.json"));
    }

    // A new save manager over the same preferences store, as at the next start.
    std::unique_ptr<BNCore::SaveDataManager> Restart() {
        // Built over the same hook but apart from the world's own manager, which the facade goes
        // on using. It sees only what has reached the store, so a test calls Brenlo::Save first.
        auto save = std::make_unique<BNCore::SaveDataManager>();
        save->Initialise(m_saveHook);
        return save;
    }

    static std::string ReadRepoAsset(const std::string& relative) {
        std::ifstream in(std::string(RH_REPO_ASSETS) + "/" + relative, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    BNAudio::AudioManager& Boot() {
        // The mixer is loaded first because its snapshots are looked up by name to fill the hook.
        // The hook must be filled before Initialise, which takes its set-up from it, and the
        // facade gets the manager last, once it is ready.
        m_mixer = engine::Resources::Load<engine::AudioMixer>("Audio/MainMixer");
        // The sound list is left as constructed, so tests bring their own clips through WriteClip
        // and Ref.
        m_sounds = std::make_shared<BNAudio::AudioSoundList>();
        engine::GameObject* boot = engine::GameObject::Create("AudioHook");
        engine::Object::DontDestroyOnLoad(boot);
        m_hook = boot->AddComponent<BNAudio::ProjectAudioInterface>();
        m_hook->Set(m_mixer, m_mixer->FindSnapshot("All"), m_mixer->FindSnapshot("None"),
                    m_mixer->FindSnapshot("MusicOnly"), m_mixer->FindSnapshot("SFXOnly"), m_sounds);
        m_manager = std::make_shared<BNAudio::AudioManager>();
        m_manager->Initialise(m_hook);
        BNCore::Umbrella::Instance().InitialiseAudioUmbrella(m_manager);
        return *m_manager;
    }

    // A mono 22050 Hz clip of `frames` samples (22050 is one second).
    std::shared_ptr<engine::AudioClip> WriteClip(const std::string& name, uint64_t frames) {
        // The file is written with its folder and extension but loaded without them: "First" is
        // stored as Resources/Audio/First.wav and loaded as Audio/First.
        WavLayout layout;
        layout.frames = frames;
        WriteAsset("Resources/Audio/" + name + ".wav", MakeWav(layout));
        return engine::Resources::Load<engine::AudioClip>("Audio/" + name);
    }
    // Returned by value while sharing the clip. Callers keep the result in a local variable,
    // because the play calls take its address.
    BNAudio::AudioClipReference Ref(std::shared_ptr<engine::AudioClip> clip, float volume = 1.0f) {
        BNAudio::AudioClipReference reference;
        reference.audioClip = std::move(clip);
        reference.volume = volume;
        return reference;
    }

    std::string Snapshot() const { return m_mixer->GetCurrentSnapshot().GetName(); }
    // Throws for a channel outside the range, as the manager's own call does, and needs the
    // manager that Boot makes.
    engine::AudioSource& Source(int channel) { return *m_manager->GetAudioSourceForChannel(channel); }
    // The list comes back by value, so a size taken before a play can be compared with one taken
    // after it.
    std::vector<engine::VoiceId> OneOffs() { return World().Service<engine::AudioSystem>().OneOffVoices(); }

    std::vector<std::string> m_events;
    // The raw pointers here are components owned by their game objects; the shared pointers keep
    // the mixer, the sound list and the manager alive for the test.
    BNCore::ProjectSaveDataInterface* m_saveHook = nullptr;
    engine::Canvas* m_rootCanvas = nullptr;
    std::shared_ptr<engine::AudioMixer> m_mixer;
    std::shared_ptr<BNAudio::AudioSoundList> m_sounds;
    BNAudio::ProjectAudioInterface* m_hook = nullptr;
    std::shared_ptr<BNAudio::AudioManager> m_manager;
};
