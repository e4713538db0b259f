/*
 * Hands both flocking components to the engine's type registry through one call, FlockLead before
 * FlockAgent.
 */
#include "framework/flocking/FlockingTypes.h"

#include "framework/flocking/FlockAgent.h"
#include "framework/flocking/FlockLead.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterFlockingTypes() {
    engine::TypeRegistry::Register<FlockLead>();
    engine::TypeRegistry::Register<FlockAgent>();
}

}  // namespace BNGameplay
