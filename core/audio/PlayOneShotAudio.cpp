/*
 * Lets a scene trigger a fixed or a random one-shot by forwarding to Brenlo with volume and pitch
 * at 1.
 */
#include "core/audio/PlayOneShotAudio.h"

#include "core/audio/AudioManager.h"
#include "core/brenlo/Brenlo.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/TypeInfo.h"

namespace BNAudio {

void PlayOneShotAudio::Reflect(engine::TypeInfo<PlayOneShotAudio>& t) {
    // Scenes bind to the method names and fill the fields by key, so renaming a string here breaks
    // existing bindings.
    t.Field("m_audio", &PlayOneShotAudio::m_audio)
        .Field("m_audioArray", &PlayOneShotAudio::m_audioArray)
        .Method("Play", &PlayOneShotAudio::Play)
        .Method("PlayRandom", &PlayOneShotAudio::PlayRandom);
}

void PlayOneShotAudio::Play() {
    Brenlo::PlayOneShotSFX(&m_audio, 1.0f, AudioManager::CHANNEL_SFX, 1.0f);
}

void PlayOneShotAudio::PlayRandom() {
    Brenlo::PlayRandomOneShotSFX(m_audioArray, 1.0f, AudioManager::CHANNEL_SFX, 1.0f);
}

}  // namespace BNAudio
