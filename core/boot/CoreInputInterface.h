#pragma once
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The project's hook for the input controller: its settings live here. A scene without one gets no
// input controller.
class CoreInputInterface : public engine::Behaviour {};

}  // namespace BNCore
