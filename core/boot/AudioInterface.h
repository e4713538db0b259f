#pragma once
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The project's hook for the audio manager: the mixer, its snapshots and the sound list.
class AudioInterface : public engine::Behaviour {};

}  // namespace BNCore
