#include "framework/extensions/ExtensionsTypes.h"

#include "framework/extensions/AnimatorHelper.h"
#include "framework/extensions/EventPropagator.h"
#include "framework/extensions/ExecuteOnCollision2D.h"
#include "framework/extensions/ExecuteOnTrigger2D.h"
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
}

}  // namespace BNGameplay
