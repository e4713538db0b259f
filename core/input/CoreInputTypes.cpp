/*
 * Adds BNInputController to the engine's type registry through a single free function.
 */
#include "core/input/CoreInputTypes.h"

#include "core/input/BNInputController.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterCoreInputTypes() {
    engine::TypeRegistry::Register<BNInputController>();
}

}  // namespace BNCore
