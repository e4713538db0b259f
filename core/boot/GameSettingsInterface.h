#pragma once
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The project's hook for the remote settings: the built-in default document.
class GameSettingsInterface : public engine::Behaviour {};

}  // namespace BNCore
