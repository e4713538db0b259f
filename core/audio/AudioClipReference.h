#pragma once
#include <memory>

#include "platform/engine/TypeOf.h"

namespace engine {
class AudioClip;
}

namespace BNAudio {

// An editor-set sound with its own gain. The clip may be missing: whatever plays it then does nothing.
// Authored as {"audioClip": {"asset": "Audio/Sounds/Click"}, "volume": 0.8}.
class AudioClipReference {
public:
    static void Reflect(engine::TypeInfo<AudioClipReference>& t);

    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1.0f;
};

}  // namespace BNAudio
