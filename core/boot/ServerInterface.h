#pragma once
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The project's hook for the backend client (its delegate, with the client A/B test list).
class ServerInterface : public engine::Behaviour {};

}  // namespace BNCore
