/*
 * Makes the audio components and the sound list known to the type registry.
 */
#include "core/audio/CoreAudioTypes.h"

#include "core/audio/AudioAutoButton.h"
#include "core/audio/AudioChannel.h"
#include "core/audio/AudioSoundList.h"
#include "core/audio/PlayOneShotAudio.h"
#include "core/audio/ProjectAudioInterface.h"
#include "platform/engine/TypeRegistry.h"

namespace BNAudio {

// AudioClipReference is reflected but not registered here, since these classes hold it as a field
// value rather than as a component or asset.
void RegisterCoreAudioTypes() {
    engine::TypeRegistry::Register<ProjectAudioInterface>();
    engine::TypeRegistry::Register<AudioChannel>();
    engine::TypeRegistry::Register<AudioSoundList>();
    engine::TypeRegistry::Register<AudioAutoButton>();
    engine::TypeRegistry::Register<PlayOneShotAudio>();
}

}  // namespace BNAudio
