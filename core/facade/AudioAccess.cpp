/*
 * Forwards sound requests to the audio manager, which is looked up anew on each call. Without a
 * manager, commands do nothing and queries answer null or false. Sound effects and music share the
 * manager's Play call and differ here in their default channel.
 */
#include "core/facade/AudioAccess.h"

#include <utility>

namespace BNCore {

AudioAccess::AudioAccess(ServiceRef<IAudioManager> audioManager) {
    StoreIfEmpty(m_audioManager, audioManager);
}

BNAudio::AudioSoundList* AudioAccess::AudioSoundList() const {
    auto* manager = m_audioManager.Get();
    // Null means there is no manager, so callers check before using the list.
    return manager ? manager->GetAudioSoundList() : nullptr;
}

void AudioAccess::PlaySFX(const BNAudio::AudioClipReference* clipRef, uint64_t delay, bool force,
                          bool looping, std::function<void()> callback, int channel, float pitch) {
    // The manager takes the channel second and the pitch last, unlike this method's own parameter
    // order. Without a manager the callback is dropped uncalled, so nothing essential should wait
    // for it.
    if (auto* manager = m_audioManager.Get())
        manager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void AudioAccess::PlayMusic(const BNAudio::AudioClipReference* clipRef, uint64_t delay, bool force,
                            bool looping, std::function<void()> callback, int channel, float pitch) {
    // Makes the same call as PlaySFX. What sends it to the music channel is the header's default,
    // so an explicit channel argument overrides that.
    if (auto* manager = m_audioManager.Get())
        manager->Play(clipRef, channel, delay, force, looping, std::move(callback), pitch);
}

void AudioAccess::PlayOneShotSFX(std::shared_ptr<engine::AudioClip> clip, float volume, int channel,
                                 float pitch) {
    // Volume and channel swap places between this signature and the manager's. Both are numeric
    // and convert implicitly, so a mix-up would still compile.
    if (auto* manager = m_audioManager.Get()) manager->PlayOneShot(std::move(clip), channel, volume, pitch);
}

void AudioAccess::SetChannelVolume(int channel, float volume) {
    SetChannelVolumeInTime(channel, volume, 0.0f);
}

void AudioAccess::SetChannelVolumeInTime(int channel, float volume, float time) {
    if (auto* manager = m_audioManager.Get()) manager->SetChannelVolumeInTime(channel, volume, time);
}

void AudioAccess::Stop(int channel) {
    if (auto* manager = m_audioManager.Get()) manager->Stop(channel);
}

BNAudio::AudioChannel* AudioAccess::GetChannel(int channel) const {
    auto* manager = m_audioManager.Get();
    return manager ? manager->GetChannel(channel) : nullptr;
}

bool AudioAccess::SFXEnabled() const {
    auto* manager = m_audioManager.Get();
    return manager && manager->GetSFXEnabled();
}
void AudioAccess::SFXEnabled(bool enabled) {
    if (auto* manager = m_audioManager.Get()) manager->SetSFXEnabled(enabled);
}
bool AudioAccess::MusicEnabled() const {
    auto* manager = m_audioManager.Get();
    return manager && manager->GetMusicEnabled();
}
void AudioAccess::MusicEnabled(bool enabled) {
    if (auto* manager = m_audioManager.Get()) manager->SetMusicEnabled(enabled);
}

}  // namespace BNCore
