/*
 * Hands CameraAutoFit to the engine's type registry, separately from RegisterFrameworkTypes.
 */
#include "framework/cameras/CamerasTypes.h"

#include "framework/cameras/CameraAutoFit.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterCamerasTypes() {
    engine::TypeRegistry::Register<CameraAutoFit>();
}

}  // namespace BNGameplay
