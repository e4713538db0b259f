/*
 * Enters the coroutine host, CoroutineHelper, in the engine's type registry.
 */
#include "core/brenlo/BrenloTypes.h"

#include "core/brenlo/CoroutineHelper.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterBrenloTypes() {
    engine::TypeRegistry::Register<CoroutineHelper>();
}

}  // namespace BNCore
