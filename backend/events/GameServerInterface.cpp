/*
 * Puts the game's own record types behind the registration hook and builds its reflection on that
 * of the base interface.
 */
#include "backend/events/GameServerInterface.h"

#include "backend/records/BackendRecordTypes.h"
#include "platform/engine/TypeInfo.h"

namespace BNServer {

void GameServerInterface::Reflect(engine::TypeInfo<GameServerInterface>& t) {
    t.Inherit<BNCore::ServerInterface>();
}

void GameServerInterface::RegisterServerObjects() {
    RegisterGameRequestTypes();
}

}  // namespace BNServer
