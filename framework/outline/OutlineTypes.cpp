/*
 * Hands the outline component's type to the engine's type registry in one call.
 */
#include "framework/outline/OutlineTypes.h"

#include "framework/outline/MeshOutline.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterOutlineTypes() {
    engine::TypeRegistry::Register<MeshOutline>();
}

}  // namespace BNGameplay
