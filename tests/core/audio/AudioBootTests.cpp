/*
 * Boots the audio and haptics managers from a scene, with the repository's mixer, sound list and
 * sound files, and follows two plays down to the SDL backend. The fixture registers the component
 * types, adds both managers to the boot and writes the scene and its assets, so everything is in
 * place before the test loads the scene. The test then goes through the facade to the manager, its
 * channels and their sources. Its later checks build on the earlier ones: the channels that were
 * started first are the ones compared once sound effects are switched off.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/audio/AudioChannel.h"
#include "core/audio/AudioManager.h"
#include "core/audio/AudioSoundList.h"
#include "core/audio/CoreAudioTypes.h"
#include "core/boot/CoreTypes.h"
#include "core/facade/Umbrella.h"
#include "core/haptics/HapticsManager.h"
#include "core/haptics/HapticsTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneSystem.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

namespace {

using BNAudio::AudioManager;

// Binary mode keeps the WAV bytes unchanged on every platform. A file that cannot be opened gives
// an empty string instead of an error, so a wrong path first shows when the empty asset is used.
std::string ReadRepoAsset(const std::string& relative) {
    std::ifstream in(std::string(RH_REPO_ASSETS) + "/" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each ref is 1, the object's own id, so the component name picks which hook on that same object
// is meant. Asset names leave out the Resources folder and the extensions: Audio/MainMixer is the
// file written as Resources/Audio/MainMixer.mixer.json.
const char* const BOOT_SCENE = R"({"objects": [{"id": 1, "name": "Boot", "components": [
    {"type": "Bootstrap", "fields": {
        "m_saveDataInterface": {"ref": 1, "component": "ProjectSaveDataInterface"},
        "m_audioInterface": {"ref": 1, "component": "ProjectAudioInterface"}}},
    {"type": "ProjectSaveDataInterface"},
    {"type": "ProjectAudioInterface", "fields": {
        "m_audioMixer": {"asset": "Audio/MainMixer"},
        "m_allSnapshot": {"asset": "Audio/MainMixer", "snapshot": "All"},
        "m_noneSnapshot": {"asset": "Audio/MainMixer", "snapshot": "None"},
        "m_musicSnapshot": {"asset": "Audio/MainMixer", "snapshot": "MusicOnly"},
        "m_sfxSnapshot": {"asset": "Audio/MainMixer", "snapshot": "SFXOnly"},
        "m_audioSoundList": {"asset": "Audio/AudioSoundList"}}}]}]})";

// The shipped mixer, sound list and sounds, booted from a scene as the game does.
class AudioBootTest : public TestWorld {
protected:
    AudioBootTest() {
        engine::RegisterAudioTypes();
        BNCore::RegisterCoreTypes();
        BNAudio::RegisterCoreAudioTypes();
        BNHaptics::RegisterHapticsTypes();
        AudioManager::RegisterWithBoot(World());
        BNHaptics::HapticsManager::RegisterWithBoot(World());
        // Files keep their path below Resources/Audio when copied, so references between assets
        // need no rewriting.
        for (const char* file :
             {"MainMixer.mixer.json", "AudioSoundList.asset.json", "Sounds/ButtonPositive.wav",
              "Sounds/ButtonNegative.wav", "Sounds/AutoButton.wav", "Sounds/UpgradeButton.wav",
              "Sounds/NewRecord.wav", "Sounds/PrizeBoxCoins.wav", "Sounds/PrizeBoxTopReward.wav",
              "Sounds/PrizeBoxKeyUnlocked.wav", "Sounds/ProgressRewardTargetHit.wav",
              "Sounds/CoinWidgetTallyUp.wav", "Sounds/CoinWidgetTallyDown.wav", "Music/MusicLoop.wav"}) {
            WriteAsset(std::string("Resources/Audio/") + file,
                       ReadRepoAsset(std::string("Resources/Audio/") + file));
        }
        WriteAsset("Scenes/Boot.scene.json", BOOT_SCENE);
    }

    // Null means either that the facade has no audio accessor or that the manager behind it is of
    // another type, so callers check before use.
    AudioManager* Manager() {
        BNCore::AudioAccess* audio = BNCore::Umbrella::Instance().Audio();
        return audio ? dynamic_cast<AudioManager*>(audio->GetAudioManager()) : nullptr;
    }
};

TEST_F(AudioBootTest, TheBootMakesTheManagersFromTheShippedSetUpAndItsSoundsPlayThroughSdl) {
    engine::AudioSystem& system = World().Service<engine::AudioSystem>();
    // The backend is picked before the scene loads, ahead of any source the boot makes. Another
    // result stops the test, since the voice checks below would then say nothing about SDL.
    ASSERT_EQ(system.UseBackend(engine::AudioSystem::BackendKind::Sdl),
              engine::AudioSystem::BackendKind::Sdl);
    ASSERT_TRUE(World().Scenes().LoadScene("Boot", engine::LoadSceneMode::Single));
    Step();

    AudioManager* audio = Manager();
    ASSERT_NE(audio, nullptr);
    ASSERT_EQ(audio->GetChannelCount(), 3);
    EXPECT_EQ(audio->GetChannel(AudioManager::CHANNEL_SFX)->GetGameObject()->GetName(), "SFX Channel (2)");
    BNAudio::AudioSoundList* sounds = audio->GetAudioSoundList();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->Example.audioClip, nullptr);
    ASSERT_NE(sounds->ButtonNegative.audioClip, nullptr);
    EXPECT_FALSE(sounds->ButtonNegative.audioClip->IsPlaceholder());
    ASSERT_NE(sounds->MusicMain.audioClip, nullptr);
    EXPECT_GT(sounds->MusicMain.audioClip->GetLengthSeconds(), 1.0);

    // Looping keeps the music going through the later steps, whatever the clip's length. The two
    // plays take different routes to the manager: directly, and through the facade.
    audio->Play(&sounds->MusicMain, AudioManager::CHANNEL_MUSIC, 0, true, true, {}, 1.0f);
    BNCore::Umbrella::Instance().Audio()->PlaySFX(&sounds->ButtonPositive);
    Step();
    EXPECT_EQ(system.Backend().Name(), "sdl");
    EXPECT_TRUE(audio->GetAudioSourceForChannel(AudioManager::CHANNEL_MUSIC)->IsPlaying());
    EXPECT_TRUE(
        system.Backend().IsAlive(audio->GetAudioSourceForChannel(AudioManager::CHANNEL_SFX)->GetVoice()));

    // The switch shows in the effective volume, not in whether a source exists; the music, on a
    // channel of its own, must stay above 0.
    audio->SetSFXEnabled(false);
    Step();
    EXPECT_EQ(audio->GetAudioSourceForChannel(AudioManager::CHANNEL_SFX)->GetEffectiveVolume(), 0.0f);
    EXPECT_GT(audio->GetAudioSourceForChannel(AudioManager::CHANNEL_MUSIC)->GetEffectiveVolume(), 0.0f);

    BNCore::HapticsAccess* haptics = BNCore::Umbrella::Instance().Haptics();
    ASSERT_NE(haptics, nullptr);
    // The facade hands out a service object with the component behind it, so both the cast and
    // GetManager must succeed before the object's name can be read.
    auto* service = dynamic_cast<BNHaptics::HapticsManagerService*>(haptics->GetHapticsManager());
    ASSERT_NE(service, nullptr);
    ASSERT_NE(service->GetManager(), nullptr);
    EXPECT_EQ(service->GetManager()->GetGameObject()->GetName(), "Haptics");
}

}  // namespace
