#pragma once

namespace BNAudio {

// The audio module's component and data-asset types (ProjectAudioInterface, AudioChannel, AudioSoundList,
// AudioAutoButton, PlayOneShotAudio). Needs the engine's audio types. Idempotent.
void RegisterCoreAudioTypes();

}  // namespace BNAudio
