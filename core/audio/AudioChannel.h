#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/singletons/BaseBehaviour.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/TypeOf.h"

namespace engine {
class AudioClip;
}

namespace BNAudio {

class AudioClipReference;

// One channel of the audio manager: a persistent object with a single source routed to one mixer
// group. A clip plays at its reference's volume times the channel's base volume; one-shots overlay
// the source's sound at their own volume.
//
// The finished callback of a Play belongs to that Play alone: it runs once, one clip length of game
// time after the Play, unless a later Play that starts a sound, or Stop, came first.
class AudioChannel : public BNCore::BaseBehaviour {
public:
    using Callback = std::function<void()>;

    static void Reflect(engine::TypeInfo<AudioChannel>& t);

    // Routes a new source on this object to `group`.
    void Init(engine::AudioMixerGroup group);

    // The base volume, multiplied into each Play's clip volume from the next Play on.
    void SetVolume(float volume = 1.0f);
    float GetVolume() const { return m_baseVolume; }
    bool GetChannelPaused() const { return m_channelPaused; }
    void SetLooping(bool looping);

    // Nothing for a missing reference or clip; nothing either (the running sound and its callback
    // stay) when the source plays and `force` is false. `delay` is in output samples.
    void Play(const AudioClipReference* clipRef, uint64_t delay = 0, bool force = true, bool looping = false,
              Callback callback = {}, float pitch = 1.0f);
    // Overlays the clip at the reference's volume times `volume` (the base volume is not applied),
    // then sets the source's pitch (which also changes the sound already playing).
    void PlayOneShot(const AudioClipReference* clipRef, float volume = 1.0f, float pitch = 1.0f);
    // The same for a bare clip, at `volume`.
    void PlayOneShot(std::shared_ptr<engine::AudioClip> clip, float volume = 1.0f, float pitch = 1.0f);
    // Stops the source; the last Play's callback will not run.
    void Stop();

    engine::AudioSource* GetAudioSource() const { return m_audioSource.Get(); }
    const engine::AudioMixerGroup& GetAudioMixerGroup() const { return m_audioMixerGroup; }

    // About 0 seconds: pauses (or resumes) at once, ending any running fade. Otherwise fades to 0 over
    // `time` seconds of game time and then pauses (or resumes and fades back to the base volume).
    void Pause(float time);
    void Unpause(float time);

private:
    engine::Routine WaitForClipEnd(double seconds);
    engine::Routine FadeTo(float target, float time);
    void StopPauseFade();

    float m_baseVolume = 1.0f;
    engine::Ref<engine::AudioSource> m_audioSource;
    Callback m_callback;
    engine::AudioMixerGroup m_audioMixerGroup;
    bool m_channelPaused = false;
    engine::RoutineHandle m_pauseFn;
    engine::RoutineHandle m_clipEndWait;
};

}  // namespace BNAudio
