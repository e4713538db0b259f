/*
 * Declares the abstract audio service, in which playback, volume and stopping are addressed by
 * channel number and the on/off switches for effects and music are separate. Engine and audio
 * types are only forward-declared, so code that uses a returned pointer must include their
 * definitions itself.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace BNAudio {
class AudioChannel;
class AudioClipReference;
class AudioSoundList;
}  // namespace BNAudio

namespace BNCore {

class AudioInterface;

// Music and sound effects on the mixer's channels.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    virtual void Initialise(AudioInterface* audioInterface) = 0;
    virtual BNAudio::AudioSoundList* GetAudioSoundList() const = 0;
    virtual void Play(const BNAudio::AudioClipReference* clipRef, int channel, uint64_t delay, bool force,
                      bool looping, std::function<void()> callback, float pitch) = 0;
    // The clip arrives as a shared_ptr by value, so the call holds its own share while it runs;
    // Play gets a raw pointer that carries no ownership.
    virtual void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, int channel, float volume,
                             float pitch) = 0;
    virtual void SetChannelVolumeInTime(int channel, float volume, float time) = 0;
    virtual void Stop(int channel) = 0;
    virtual BNAudio::AudioChannel* GetChannel(int channel) = 0;
    virtual bool GetSFXEnabled() const = 0;
    virtual void SetSFXEnabled(bool enabled) = 0;
    virtual bool GetMusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
};

}  // namespace BNCore
