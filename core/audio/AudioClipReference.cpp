/*
 * Binds a sound's clip and gain to the keys under which authored data stores them.
 */
#include "core/audio/AudioClipReference.h"

#include "platform/audio/AudioClip.h"
#include "platform/engine/TypeInfo.h"

namespace BNAudio {

void AudioClipReference::Reflect(engine::TypeInfo<AudioClipReference>& t) {
    t.Field("audioClip", &AudioClipReference::audioClip).Field("volume", &AudioClipReference::volume);
}

}  // namespace BNAudio
