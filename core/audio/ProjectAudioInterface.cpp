/*
 * Fills the audio hook, either from scene data through Reflect or directly through Set;
 * AudioManager then reads it through the IDelegate getters.
 */
#include "core/audio/ProjectAudioInterface.h"

#include <utility>

#include "core/audio/AudioSoundList.h"
#include "platform/engine/TypeInfo.h"

namespace BNAudio {

void ProjectAudioInterface::Reflect(engine::TypeInfo<ProjectAudioInterface>& t) {
    // AudioManager's log messages name the snapshots by these same keys, so a rename has to be
    // made in both places.
    t.Field("m_audioMixer", &ProjectAudioInterface::m_audioMixer)
        .Field("m_allSnapshot", &ProjectAudioInterface::m_allSnapshot)
        .Field("m_noneSnapshot", &ProjectAudioInterface::m_noneSnapshot)
        .Field("m_musicSnapshot", &ProjectAudioInterface::m_musicSnapshot)
        .Field("m_sfxSnapshot", &ProjectAudioInterface::m_sfxSnapshot)
        .Field("m_audioSoundList", &ProjectAudioInterface::m_audioSoundList);
}

// Replaces all six values, so a null argument clears its entry. Call it before
// AudioManager::Initialise, which builds the channels from the mixer just once.
void ProjectAudioInterface::Set(std::shared_ptr<engine::AudioMixer> mixer, engine::AudioMixerSnapshot all,
                                engine::AudioMixerSnapshot none, engine::AudioMixerSnapshot musicOnly,
                                engine::AudioMixerSnapshot sfxOnly,
                                std::shared_ptr<AudioSoundList> soundList) {
    m_audioMixer = std::move(mixer);
    m_allSnapshot = std::move(all);
    m_noneSnapshot = std::move(none);
    m_musicSnapshot = std::move(musicOnly);
    m_sfxSnapshot = std::move(sfxOnly);
    m_audioSoundList = std::move(soundList);
}

}  // namespace BNAudio
