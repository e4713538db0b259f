/*
 * Registers the two virtual-camera components; VirtualCameraRegistry is a world service, not a
 * component, so it has no line here.
 */
#include "platform/vcam/VcamTypes.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace engine {

void RegisterVcamTypes() {
    TypeRegistry::Register<VirtualCamera>();
    TypeRegistry::Register<CameraBrain>();
}

}  // namespace engine
