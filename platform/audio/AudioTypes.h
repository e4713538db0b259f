#pragma once

namespace engine {

// The audio module's types: the AudioSource component and the loaders of clips (".wav", ".ogg")
// and mixers (".mixer.json"). Idempotent.
void RegisterAudioTypes();

}  // namespace engine
