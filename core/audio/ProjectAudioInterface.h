#pragma once
#include <memory>

#include "core/audio/AudioManager.h"
#include "core/boot/AudioInterface.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerSnapshot.h"
#include "platform/engine/TypeOf.h"

namespace BNAudio {

class AudioSoundList;

// The project's audio hook on the boot object (the core's AudioInterface, filled in): the mixer, its
// four snapshots and the sound list, all set in the scene, e.g. "m_audioMixer": {"asset": "Audio/MainMixer"},
// "m_allSnapshot": {"asset": "Audio/MainMixer", "snapshot": "All"},
// "m_audioSoundList": {"asset": "Audio/AudioSoundList"}.
class ProjectAudioInterface : public BNCore::AudioInterface, public AudioManager::IDelegate {
public:
    static void Reflect(engine::TypeInfo<ProjectAudioInterface>& t);

    std::shared_ptr<engine::AudioMixer> GetAudioMixer() const override { return m_audioMixer; }
    engine::AudioMixerSnapshot GetAllSnapshot() const override { return m_allSnapshot; }
    engine::AudioMixerSnapshot GetNoneSnapshot() const override { return m_noneSnapshot; }
    engine::AudioMixerSnapshot GetMusicSnapshot() const override { return m_musicSnapshot; }
    engine::AudioMixerSnapshot GetSFXSnapshot() const override { return m_sfxSnapshot; }
    AudioSoundList* GetAudioSoundList() const override { return m_audioSoundList.get(); }

    // For code that sets the hook up without a scene (tests, tools).
    void Set(std::shared_ptr<engine::AudioMixer> mixer, engine::AudioMixerSnapshot all,
             engine::AudioMixerSnapshot none, engine::AudioMixerSnapshot musicOnly,
             engine::AudioMixerSnapshot sfxOnly, std::shared_ptr<AudioSoundList> soundList);

private:
    std::shared_ptr<engine::AudioMixer> m_audioMixer;
    engine::AudioMixerSnapshot m_allSnapshot;
    engine::AudioMixerSnapshot m_noneSnapshot;
    engine::AudioMixerSnapshot m_musicSnapshot;
    engine::AudioMixerSnapshot m_sfxSnapshot;
    std::shared_ptr<AudioSoundList> m_audioSoundList;
};

}  // namespace BNAudio
