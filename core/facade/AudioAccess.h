#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/facade/ServiceRef.h"
#include "core/facade/services/IAudioManager.h"

namespace BNCore {

// Music and sound effects. Channel numbers: -1 one-shot, 0 master, 1 music, 2 sound effects. Without
// an audio manager nothing plays, both switches read off and there is no channel or sound list.
class AudioAccess {
public:
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;

    explicit AudioAccess(ServiceRef<IAudioManager> audioManager);

    BNAudio::AudioSoundList* AudioSoundList() const;
    void PlaySFX(const BNAudio::AudioClipReference* clipRef, uint64_t delay = 0, bool force = true,
                 bool looping = false, std::function<void()> callback = {}, int channel = CHANNEL_SFX,
                 float pitch = 1.0f);
    void PlayMusic(const BNAudio::AudioClipReference* clipRef, uint64_t delay = 0, bool force = true,
                   bool looping = false, std::function<void()> callback = {}, int channel = CHANNEL_MUSIC,
                   float pitch = 1.0f);
    void PlayOneShotSFX(std::shared_ptr<engine::AudioClip> clip, float volume = 1.0f,
                        int channel = CHANNEL_SFX, float pitch = 1.0f);
    // At once: SetChannelVolumeInTime(channel, volume, 0).
    void SetChannelVolume(int channel, float volume);
    void SetChannelVolumeInTime(int channel, float volume, float time);
    void Stop(int channel);
    BNAudio::AudioChannel* GetChannel(int channel) const;
    bool SFXEnabled() const;
    void SFXEnabled(bool enabled);
    bool MusicEnabled() const;
    void MusicEnabled(bool enabled);
    IAudioManager* GetAudioManager() const { return m_audioManager.Get(); }

private:
    ServiceRef<IAudioManager> m_audioManager;
};

}  // namespace BNCore
