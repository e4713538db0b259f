#pragma once
#include "platform/engine/Behaviour.h"

namespace BNCore {

// The project's hook for consent: the consent text and the popup template.
class GDPRInterface : public engine::Behaviour {};

}  // namespace BNCore
