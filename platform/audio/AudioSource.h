#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeOf.h"
#include "platform/math/Vector3.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays a clip, and one-shot overlays, through its output mixer group (or straight to the output
// when it has none). The sound's gain is volume × the group's effective volume (see AudioMixer),
// re-applied every frame. Enabling a source with playOnAwake plays its clip; disabling or destroying
// it stops every sound it started.
class AudioSource : public Behaviour {
public:
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 3.0f;

    static void Reflect(TypeInfo<AudioSource>& t);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& GetClip() const { return m_clip; }
    // A different clip stops what the source is playing (its one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    float GetVolume() const { return m_volume; }
    // Clamped to 0..1; throws engine::Error for a non-finite volume.
    void SetVolume(float volume);
    float GetPitch() const { return m_pitch; }
    // Playback speed, clamped to MIN_PITCH..MAX_PITCH; applies to the sounds already playing.
    void SetPitch(float pitch);
    bool GetLoop() const { return m_loop; }
    void SetLoop(bool loop);
    bool GetPlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }
    const AudioMixerGroup& GetOutputAudioMixerGroup() const { return m_outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group);

    // Starts the clip from its beginning (restarting it when it plays). Nothing without a clip.
    void Play();
    // Starts after `delaySamples` output samples (at the back end's output rate, 44100 for the
    // silent one); the source counts as playing while it waits.
    void Play(uint64_t delaySamples);
    void PlayDelayed(float seconds);
    // Overlays `clip` once at volume × volumeScale, leaving the source's own clip alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and one-shots where they are (their clocks stop); UnPause goes on from there.
    void Pause();
    void UnPause();

    // The source's own clip is playing or waiting out its delay, and not paused (one-shots do not
    // count).
    bool IsPlaying() const;
    bool IsPaused() const { return m_paused; }
    // Seconds into the clip; 0 when it is not playing.
    float GetTime() const;
    // The gain the clip plays at now: volume × the output group's effective volume.
    float GetEffectiveVolume() const;
    // Voices of the clip (NO_VOICE when none) and of the one-shots still sounding.
    VoiceId GetVoice() const { return m_voice; }
    std::vector<VoiceId> GetOneShotVoices() const;

    // Plays `clip` once at `volume` on a temporary voice outside every mixer group (no snapshot
    // silences it). There is no positional sound: `position` is accepted and not used.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                float volume = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice = NO_VOICE;
        float scale = 1.0f;
    };
    AudioSystem& System();
    AudioBackend* LiveBackend() const;
    void StartClip(uint64_t delaySamples);
    void ApplyVolumes();
    // From the audio system, once a frame: drop ended voices, re-apply volumes.
    void Refresh();
    // The back end went away or changed: nothing of ours plays any more.
    void ForgetVoices();
    void Release();

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_playOnAwake = true;
    AudioMixerGroup m_outputAudioMixerGroup;

    AudioSystem* m_system = nullptr;  // set once the source has played
    VoiceId m_voice = NO_VOICE;
    std::vector<OneShot> m_oneShots;
    bool m_paused = false;
};

}  // namespace engine
