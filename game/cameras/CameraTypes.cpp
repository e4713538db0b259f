/*
 * Makes the three camera components known to the engine's type registry, with one Register call
 * for each type.
 */
#include "game/cameras/CameraTypes.h"

#include "game/cameras/CameraManager.h"
#include "game/cameras/FaceCamera.h"
#include "game/cameras/GameCamera.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCameraTypes() {
    engine::TypeRegistry::Register<CameraManager>();
    engine::TypeRegistry::Register<GameCamera>();
    engine::TypeRegistry::Register<FaceCamera>();
}
