/*
 * Plays music and sound effects through one persistent channel object per mixer group, and
 * silences them by moving the mixer between snapshots. Initialise comes first: it stores the hook,
 * builds the channels, loads the two saved switches and applies the matching snapshot. After that
 * the playing calls look up a channel by number and hand over to it, while Play and PlayOneShot
 * turn a number outside the range into one-off playback. The switches and the advert handlers both
 * end in ApplySnapshot, and the hook is asked for its snapshot afresh each time.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/audio/AudioChannel.h"
#include "core/audio/AudioClipReference.h"
#include "core/audio/AudioSoundList.h"
#include "core/audio/ChannelOutOfRangeError.h"
#include "core/audio/ToggleEvents.h"
#include "core/boot/AudioInterface.h"
#include "core/boot/BootFactories.h"
#include "core/brenlo/Brenlo.h"
#include "core/brenlo/CoroutineHelper.h"
#include "core/save/BucketAudio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace BNAudio {

namespace {

// Parameters by value: the fade outlives the call that started it.
engine::Routine VolumeFade(engine::Ref<engine::AudioSource> sourceRef, float target, float time) {
    engine::AudioSource* source = sourceRef.Get();
    if (!source) co_return;
    const float start = source->GetVolume();
    float timer = 0.0f;
    for (;;) {
        // Looked up again on every pass, because the source may be gone after a wait; the fade
        // then simply ends.
        source = sourceRef.Get();
        if (!source) co_return;
        timer += engine::Time::deltaTime();
        // The last step sets the exact target rather than an in-between value. The negated test
        // also ends the loop if the timer is not a number.
        if (!(timer < time)) {
            source->SetVolume(target);
            co_return;
        }
        // Fading from 1 to 0 over 2 seconds, a timer of 0.5 gives 1 + (0 - 1) * 0.25 = 0.75.
        source->SetVolume(start + (target - start) * std::clamp(timer / time, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
}

}  // namespace

// The maker is filed under IAudioManager, so it is found only by asking for that interface. Each
// request makes a new manager, which still needs Initialise.
void AudioManager::RegisterWithBoot(engine::World& world) {
    world.Service<BNCore::BootFactories>().Register<BNCore::IAudioManager>(
        [] { return std::make_shared<AudioManager>(); });
}

void AudioManager::Initialise(BNCore::AudioInterface* audioInterface) {
    if (m_delegate || !m_channels.empty()) {
        // A second set of channels would leave the first playing with no way to reach them.
        engine::Log::Warning("AudioManager: already initialised; the second Initialise is ignored");
        return;
    }
    // Stored before its kind is checked: a hook that is no IDelegate still blocks a later
    // Initialise, while a null hook leaves the way open.
    m_delegate = audioInterface;
    IDelegate* audioDelegate = Delegate();
    if (!audioDelegate) {
        if (audioInterface)
            engine::Log::Warning("AudioManager: the audio hook on '" + audioInterface->GetName() +
                                 "' gives no mixer set-up; playing without channels");
        return;
    }
    BuildChannels(*audioDelegate);
    // Both switches are loaded before UpdateChannels, which picks the snapshot from the pair.
    // Without a usable hook this point is not reached and they keep their default of on.
    m_musicEnabled = Brenlo::GetBool(BNCore::BucketAudio::MUSIC_ENABLED, true);
    m_sfxEnabled = Brenlo::GetBool(BNCore::BucketAudio::SFX_ENABLED, true);
    UpdateChannels();
}

AudioManager::IDelegate* AudioManager::Delegate() const {
    // AudioInterface and IDelegate are unrelated bases, so only a runtime cast across the hook's
    // full type can join them; a null or unsuitable hook gives null.
    return dynamic_cast<IDelegate*>(m_delegate.Get());
}

void AudioManager::BuildChannels(IDelegate& audioDelegate) {
    const std::shared_ptr<engine::AudioMixer> mixer = audioDelegate.GetAudioMixer();
    if (!mixer) {
        engine::Log::Warning("AudioManager: the audio hook names no mixer; playing without channels");
        return;
    }
    const std::vector<engine::AudioMixerGroup> groups = mixer->FindMatchingGroups("");
    // A group's place in this list becomes its channel number, so the mixer's order has to agree
    // with CHANNEL_MASTER, CHANNEL_MUSIC and CHANNEL_SFX. A second group named Music gets the
    // object "Music Channel (1)".
    for (size_t i = 0; i < groups.size(); ++i) {
        engine::GameObject* object =
            engine::GameObject::Create(groups[i].GetName() + " Channel (" + std::to_string(i) + ")");
        // The channels are built once, so their objects have to survive scene changes.
        engine::Object::DontDestroyOnLoad(object);
        AudioChannel* channel = object->AddComponent<AudioChannel>();
        channel->Init(groups[i]);
        m_channels.emplace_back(channel);
    }
}

// ---------------------------------------------------------------- switches

void AudioManager::SetMusicEnabled(bool enabled) {
    // The flag is set first because both the snapshot choice and the save read it. A call that
    // repeats the current value still saves and reports.
    m_musicEnabled = enabled;
    UpdateChannels();
    SaveSwitches();
    BNCore::ToggleEvents::SendToggled(ANALYTICS_MUSIC_CONTEXT, enabled);
}

void AudioManager::SetSFXEnabled(bool enabled) {
    m_sfxEnabled = enabled;
    UpdateChannels();
    SaveSwitches();
    BNCore::ToggleEvents::SendToggled(ANALYTICS_SFX_CONTEXT, enabled);
}

void AudioManager::SaveSwitches() {
    Brenlo::SetBool(BNCore::BucketAudio::MUSIC_ENABLED, m_musicEnabled);
    Brenlo::SetBool(BNCore::BucketAudio::SFX_ENABLED, m_sfxEnabled);
}

void AudioManager::UpdateChannels() {
    IDelegate* audioDelegate = Delegate();
    if (!audioDelegate) return;
    // With both switches on ruled out first, each later branch means one switch alone: music off
    // and effects on falls through to the sound-effects snapshot.
    if (m_musicEnabled && m_sfxEnabled)
        ApplySnapshot(audioDelegate->GetAllSnapshot(), "m_allSnapshot");
    else if (m_musicEnabled)
        ApplySnapshot(audioDelegate->GetMusicSnapshot(), "m_musicSnapshot");
    else if (m_sfxEnabled)
        ApplySnapshot(audioDelegate->GetSFXSnapshot(), "m_sfxSnapshot");
    else
        ApplySnapshot(audioDelegate->GetNoneSnapshot(), "m_noneSnapshot");
}

void AudioManager::ApplySnapshot(const engine::AudioMixerSnapshot& snapshot, const char* which) {
    if (!snapshot) {
        engine::Log::Error(std::string("AudioManager: the audio hook's ") + which +
                           " is not set; the mixer stays as it is");
        return;
    }
    // A transition of 0 seconds makes the switch take effect without a fade.
    snapshot.TransitionTo(0.0f);
}

AudioSoundList* AudioManager::GetAudioSoundList() const {
    IDelegate* audioDelegate = Delegate();
    // The list still belongs to the hook, so callers must not delete it.
    return audioDelegate ? audioDelegate->GetAudioSoundList() : nullptr;
}

// ---------------------------------------------------------------- playing

AudioChannel* AudioManager::ChannelOrNull(int channel) const {
    if (channel < 0 || channel >= GetChannelCount()) return nullptr;
    return m_channels[static_cast<size_t>(channel)].Get();
}

// The strict counterpart of ChannelOrNull: a bad number or a destroyed channel throws instead of
// giving null. With 3 channels, 0 to 2 are in range, while -1 and 3 throw.
AudioChannel& AudioManager::RequireChannel(int channel) {
    if (channel < 0 || channel >= GetChannelCount()) throw ChannelOutOfRangeError(channel, GetChannelCount());
    AudioChannel* found = m_channels[static_cast<size_t>(channel)].Get();
    if (!found) throw engine::Error("audio channel " + std::to_string(channel) + " was destroyed");
    return *found;
}

void AudioManager::Play(const AudioClipReference* clipRef, int channel, uint64_t delay, bool force,
                        bool looping, std::function<void()> callback, float pitch) {
    if (!clipRef) return;
    // The range is tested apart from the lookup, because only a bad number, CHANNEL_ONESHOT
    // included, falls back to one-off playback. A number in range whose channel was destroyed
    // plays nothing.
    if (channel < 0 || channel >= GetChannelCount()) {
        PlayClipAtPoint(clipRef, engine::Vector3(0.0f, 0.0f, 0.0f));
        return;
    }
    if (AudioChannel* found = ChannelOrNull(channel))
        found->Play(clipRef, delay, force, looping, std::move(callback), pitch);
}

void AudioManager::PlayOneShot(std::shared_ptr<engine::AudioClip> clip, int channel, float volume,
                               float pitch) {
    if (!clip) return;
    // The wrapper keeps its default gain of 1, so `volume` alone sets the loudness on a channel.
    // It lives only until this call returns, so its address must not be kept.
    AudioClipReference reference;
    reference.audioClip = std::move(clip);
    PlayOneShot(&reference, channel, volume, pitch);
}

void AudioManager::PlayOneShot(const AudioClipReference* clipRef, int channel, float volume, float pitch) {
    if (!clipRef) return;
    if (channel < 0 || channel >= GetChannelCount()) {
        PlayClipAtPoint(clipRef, engine::Vector3(0.0f, 0.0f, 0.0f));
        return;
    }
    if (AudioChannel* found = ChannelOrNull(channel)) found->PlayOneShot(clipRef, volume, pitch);
}

void AudioManager::PlayClipAtPoint(const AudioClipReference* clipRef, const engine::Vector3& position) {
    if (!clipRef || !clipRef->audioClip) return;
    // This gate covers whatever arrives here, so a music reference sent to a bad channel number is
    // also dropped while sound effects are off.
    if (!m_sfxEnabled) return;
    engine::AudioSource::PlayClipAtPoint(clipRef->audioClip, position, 1.0f);
}

void AudioManager::Stop(int channel) {
    if (AudioChannel* found = ChannelOrNull(channel)) found->Stop();
}

// ---------------------------------------------------------------- channel access

AudioChannel* AudioManager::GetChannel(int channel) {
    return &RequireChannel(channel);
}

engine::AudioSource* AudioManager::GetAudioSourceForChannel(int channel) {
    return RequireChannel(channel).GetAudioSource();
}

void AudioManager::SetLooping(int channel, bool looping) {
    RequireChannel(channel).SetLooping(looping);
}

void AudioManager::SetChannelVolumeInTime(int channel, float volume, float time) {
    engine::AudioSource* source = RequireChannel(channel).GetAudioSource();
    if (!source) return;
    // The immediate path writes `volume` as given, while the fade below limits its target to 0 to
    // 1. A time that is not a number fails this test and is caught further down.
    if (time <= 0.0f) {
        source->SetVolume(volume);
        return;
    }
    // Checked here, where the caller hears of it, rather than inside the fade.
    if (!std::isfinite(volume)) throw engine::Error("SetChannelVolumeInTime: volume is not a number");
    // An endless time would hold the fade's progress at 0 and the routine would never finish.
    if (!std::isfinite(time)) throw engine::Error("SetChannelVolumeInTime: time is not finite");
    if (BNCore::CoroutineHelper* helper = BNCore::CoroutineHelper::Instance())
        helper->Run(
            VolumeFade(engine::Ref<engine::AudioSource>(source), std::clamp(volume, 0.0f, 1.0f), time));
}

void AudioManager::PauseChannel(int channel, float time) {
    RequireChannel(channel).Pause(time);
}

void AudioManager::UnpauseChannel(int channel, float time) {
    RequireChannel(channel).Unpause(time);
}

// ---------------------------------------------------------------- adverts

void AudioManager::MuteForAds() {
    // Leaves both switches and their saved values untouched, which is what lets UpdateChannels
    // bring back the player's choice afterwards.
    if (IDelegate* audioDelegate = Delegate())
        ApplySnapshot(audioDelegate->GetNoneSnapshot(), "m_noneSnapshot");
}

void AudioManager::HandleAdStartedShow(const std::string&) {
    MuteForAds();
}

void AudioManager::HandleAdShown() {
    UpdateChannels();
}

void AudioManager::HandleAdFailedShow() {
    UpdateChannels();
}

}  // namespace BNAudio
