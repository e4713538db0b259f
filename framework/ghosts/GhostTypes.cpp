/*
 * Lets one call register both ghost components in the engine's type registry, GhostManager first,
 * then GhostPlayer.
 */
#include "framework/ghosts/GhostTypes.h"

#include "framework/ghosts/GhostManager.h"
#include "framework/ghosts/GhostPlayer.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterGhostsTypes() {
    engine::TypeRegistry::Register<GhostManager>();
    engine::TypeRegistry::Register<GhostPlayer>();
}

}  // namespace BNGameplay
