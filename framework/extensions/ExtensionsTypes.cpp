/*
 * Enters the reflected types of the extensions into the engine's type registry, components and the
 * palette asset alike. Register is a template over the type itself, so a newly added type needs
 * both its header included here and its own line in the function.
 */
#include "framework/extensions/ExtensionsTypes.h"

#include "framework/extensions/AnimatorHelper.h"
#include "framework/extensions/Deprecated.h"
#include "framework/extensions/EventPropagator.h"
#include "framework/extensions/ExecuteOnCollision2D.h"
#include "framework/extensions/ExecuteOnTrigger.h"
#include "framework/extensions/ExecuteOnTrigger2D.h"
#include "framework/extensions/SimplePaletteManager.h"
#include "framework/extensions/SmallWidgets.h"
#include "framework/extensions/TimeStopper.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterExtensionsTypes() {
    engine::TypeRegistry::Register<AnimatorHelper>();
    engine::TypeRegistry::Register<TimeStopper>();
    engine::TypeRegistry::Register<EventPropagator>();
    engine::TypeRegistry::Register<ExecuteOnCollision2D>();
    engine::TypeRegistry::Register<ExecuteOnTrigger2D>();
    engine::TypeRegistry::Register<ExecuteOnTrigger2DExtended>();
    engine::TypeRegistry::Register<ExecuteOnTrigger>();
    engine::TypeRegistry::Register<SimplePaletteScriptable>();
    engine::TypeRegistry::Register<SimplePaletteManager>();
    engine::TypeRegistry::Register<KillMePlease>();
    engine::TypeRegistry::Register<HideCursor>();
    engine::TypeRegistry::Register<SoundToggleWidget>();
    // This type and CameraDebugPageCreator have no fields or callbacks of their own; registration
    // is all that happens to them here.
    engine::TypeRegistry::Register<MatchBoxCollider>();
    engine::TypeRegistry::Register<CameraDebugPageCreator>();
    // The last two types live in the separate BNGameplayDeprecated namespace, hence the qualified
    // names.
    engine::TypeRegistry::Register<BNGameplayDeprecated::Chunk>();
    engine::TypeRegistry::Register<BNGameplayDeprecated::ScenarioManager>();
}

}  // namespace BNGameplay
