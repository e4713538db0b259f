/*
 * Looks the hooks up as a service of the running world, so callers need no world reference of
 * their own.
 */
#include "backend/player/BackendHooks.h"

#include "platform/engine/Error.h"
#include "platform/engine/World.h"

namespace BNServer {

BackendHooks& BackendHooks::Current() {
    engine::World* world = engine::World::Current();
    if (!world) throw engine::Error("BackendHooks: no world is running");
    return world->Service<BackendHooks>();
}

}  // namespace BNServer
