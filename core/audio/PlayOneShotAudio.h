#pragma once
#include <vector>

#include "core/audio/AudioClipReference.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/TypeOf.h"

namespace BNAudio {

// A fixed sound for a button or an animation event, played as a one-shot on the sound-effects channel.
class PlayOneShotAudio : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<PlayOneShotAudio>& t);

    // Bound in a scene: plays m_audio.
    void Play();
    // Bound in a scene: plays one entry of m_audioArray picked uniformly; nothing when it is empty.
    void PlayRandom();

private:
    AudioClipReference m_audio;
    std::vector<AudioClipReference> m_audioArray;
};

}  // namespace BNAudio
