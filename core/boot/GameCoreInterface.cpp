/*
 * Exposes the loading-screen template by name, so that scene data can set it.
 */
#include "core/boot/GameCoreInterface.h"

#include "platform/engine/TypeInfo.h"

namespace BNCore {

void GameCoreInterface::Reflect(engine::TypeInfo<GameCoreInterface>& t) {
    t.Field("m_loadingScreenPrefab", &GameCoreInterface::m_loadingScreenPrefab);
}

}  // namespace BNCore
