/*
 * Hands five component types to the engine's type registry in one call. Each of them also has a
 * static Reflect function, where its authored fields are named, so a new component needs both.
 */
#include "core/platformmanagers/PlatformManagersTypes.h"

#include "core/platformmanagers/MixingAnimator.h"
#include "core/platformmanagers/SmallComponents.h"
#include "core/platformmanagers/TouchCounterRecorder.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterPlatformManagersTypes() {
    engine::TypeRegistry::Register<TouchCounterRecorder>();
    engine::TypeRegistry::Register<RotateFlareHolder>();
    engine::TypeRegistry::Register<ToggleBehaviourByTrigger>();
    engine::TypeRegistry::Register<UITextLookup>();
    engine::TypeRegistry::Register<MixingAnimator>();
}

}  // namespace BNCore
