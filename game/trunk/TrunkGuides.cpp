/*
 * Forwards static guide requests to the handlers held by the current world's service; with no
 * current world, requests and handlers passed in are dropped.
 */
#include "game/trunk/TrunkGuides.h"

#include <utility>

#include "platform/engine/World.h"

namespace {

TrunkGuides* Current() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<TrunkGuides>() : nullptr;
}

}  // namespace

void TrunkGuides::SetHandlers(Handler enable, Handler disable) {
    if (TrunkGuides* guides = Current()) {
        guides->m_enable = std::move(enable);
        guides->m_disable = std::move(disable);
    }
}

void TrunkGuides::TryEnableFTUE(GameEnums::FTUEType type) {
    TrunkGuides* guides = Current();
    // Calling an empty std::function throws, so the handler is tested as well as the service.
    if (guides && guides->m_enable) guides->m_enable(type);
}

void TrunkGuides::TryDisableFTUE(GameEnums::FTUEType type) {
    TrunkGuides* guides = Current();
    if (guides && guides->m_disable) guides->m_disable(type);
}
