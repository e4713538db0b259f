/*
 * Registers the core's component types with the engine's type registry, directly or through the
 * input and save groups' own functions.
 */
#include "core/boot/CoreTypes.h"
#include "core/input/CoreInputTypes.h"
#include "core/singletons/ProjectShells.h"

#include "core/boot/AudioInterface.h"
#include "core/boot/Bootstrap.h"
#include "core/boot/CoreInputInterface.h"
#include "core/boot/CoreUIInterface.h"
#include "core/boot/GDPRInterface.h"
#include "core/boot/GameCoreInterface.h"
#include "core/boot/GameSettingsInterface.h"
#include "core/boot/ServerInterface.h"
#include "core/boot/SplashScreenInterface.h"
#include "core/save/SaveTypes.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

// A hook class added to the core needs its own line here. Classes without fields, such as
// GDPRInterface, are listed too, because they are still components that a scene can carry. The
// input and save types are kept in their own functions, so additions to those groups belong there.
void RegisterCoreTypes() {
    engine::TypeRegistry::Register<Bootstrap>();
    RegisterCoreInputTypes();
    engine::TypeRegistry::Register<ProjectSceneRoot>();
    engine::TypeRegistry::Register<PrototypeConfig>();
    engine::TypeRegistry::Register<CoreUIInterface>();
    engine::TypeRegistry::Register<CoreInputInterface>();
    engine::TypeRegistry::Register<ServerInterface>();
    engine::TypeRegistry::Register<AudioInterface>();
    engine::TypeRegistry::Register<GDPRInterface>();
    engine::TypeRegistry::Register<GameSettingsInterface>();
    engine::TypeRegistry::Register<GameCoreInterface>();
    engine::TypeRegistry::Register<SplashScreenInterface>();
    RegisterSaveTypes();
}

}  // namespace BNCore
