#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/facade/services/IAudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class World;
}  // namespace engine

namespace BNCore {
class AudioInterface;
}

namespace BNAudio {

class AudioChannel;
class AudioClipReference;
class AudioSoundList;

// Music and sound effects on one channel per mixer group (master, music, sound effects, in the
// mixer's order), the two switches that move the mixer between its four snapshots, and one-off
// sounds outside the channels. The switches are saved as "MUSIC_ENABLED" and "SFX_ENABLED" in the
// bucket "Audio" (both default on); each change is reported as a toggle event.
class AudioManager : public BNCore::IAudioManager {
public:
    static constexpr int CHANNEL_ONESHOT = -1;
    static constexpr int CHANNEL_MASTER = 0;
    static constexpr int CHANNEL_MUSIC = 1;
    static constexpr int CHANNEL_SFX = 2;

    static constexpr const char* ANALYTICS_MUSIC_CONTEXT = "Audio Music";
    static constexpr const char* ANALYTICS_SFX_CONTEXT = "Audio SFX";

    // The project's audio set-up.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::shared_ptr<engine::AudioMixer> GetAudioMixer() const = 0;
        virtual engine::AudioMixerSnapshot GetAllSnapshot() const = 0;
        virtual engine::AudioMixerSnapshot GetNoneSnapshot() const = 0;
        virtual engine::AudioMixerSnapshot GetMusicSnapshot() const = 0;
        virtual engine::AudioMixerSnapshot GetSFXSnapshot() const = 0;
        virtual AudioSoundList* GetAudioSoundList() const = 0;
    };

    // Lets the boot's audio step make the manager (call before the first scene loads).
    static void RegisterWithBoot(engine::World& world);

    // The hook must be an AudioManager::IDelegate (ProjectAudioInterface). Without one there are
    // no channels: every Play falls back to one-off playback and the switches select no snapshot.
    void Initialise(BNCore::AudioInterface* audioInterface) override;

    bool GetMusicEnabled() const override { return m_musicEnabled; }
    void SetMusicEnabled(bool enabled) override;
    bool GetSFXEnabled() const override { return m_sfxEnabled; }
    void SetSFXEnabled(bool enabled) override;
    // The delegate's sound list, or none.
    AudioSoundList* GetAudioSoundList() const override;

    // Nothing for a missing reference. A channel number that names no channel plays the reference
    // one-off (delay, force, looping, callback and pitch are then not used).
    void Play(const AudioClipReference* clipRef, int channel, uint64_t delay, bool force, bool looping,
              std::function<void()> callback, float pitch) override;
    // Overlays a clip on a channel at `volume`, or plays it one-off when the number names no channel.
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, int channel, float volume,
                     float pitch) override;
    // The same for a reference, at its volume times `volume`.
    void PlayOneShot(const AudioClipReference* clipRef, int channel, float volume, float pitch);
    // Plays the clip once at full volume on a temporary source outside the mixer (the position is
    // not used). Skipped while sound effects are switched off, since no snapshot can silence it.
    void PlayClipAtPoint(const AudioClipReference* clipRef, const engine::Vector3& position);
    // Nothing for a number that names no channel.
    void Stop(int channel) override;

    // These throw ChannelOutOfRangeError for a number that names no channel.
    AudioChannel* GetChannel(int channel) override;
    engine::AudioSource* GetAudioSourceForChannel(int channel);
    void SetLooping(int channel, bool looping);
    // Sets the channel's source volume at once (time <= 0) or fades it linearly over `time` seconds of
    // game time on the CoroutineHelper. The channel's base volume is left alone.
    void SetChannelVolumeInTime(int channel, float volume, float time) override;
    void PauseChannel(int channel, float time);
    void UnpauseChannel(int channel, float time);

    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }

    // Advert muting: the none snapshot while an advert shows, the switches' snapshot after it.
    void MuteForAds();
    void HandleAdStartedShow(const std::string& placement);
    void HandleAdShown();
    void HandleAdFailedShow();

private:
    IDelegate* Delegate() const;
    AudioChannel* ChannelOrNull(int channel) const;
    AudioChannel& RequireChannel(int channel);
    void BuildChannels(IDelegate& audioDelegate);
    void UpdateChannels();
    void ApplySnapshot(const engine::AudioMixerSnapshot& snapshot, const char* which);
    void SaveSwitches();

    engine::Ref<BNCore::AudioInterface> m_delegate;
    std::vector<engine::Ref<AudioChannel>> m_channels;
    bool m_sfxEnabled = true;
    bool m_musicEnabled = true;
};

}  // namespace BNAudio
