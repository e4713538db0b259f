/*
 * Exposes the marker's zombie type and clear radius to the engine as named fields.
 */
#include "game/zombies/SingleZombieMarker.h"

#include "platform/engine/TypeInfo.h"

void SingleZombieMarker::Reflect(engine::TypeInfo<SingleZombieMarker>& t) {
    t.Field("m_zombieType", &SingleZombieMarker::m_zombieType)
        .Field("m_clearRadius", &SingleZombieMarker::m_clearRadius);
}
