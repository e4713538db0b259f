#pragma once
#include "backend/queue/Server.h"
#include "core/boot/ServerInterface.h"

namespace BNServer {

// The game's server interface, on the boot object: the scene's hook (templates and the client A/B
// test list) acting as the backend client's delegate, registering the game's own level records
// before the built-in ones.
class GameServerInterface : public BNCore::ServerInterface, public Server::IDelegate {
public:
    static void Reflect(engine::TypeInfo<GameServerInterface>& t);

    // "rotharvester_level" and "level_order".
    void RegisterServerObjects() override;
    const engine::GameObject* GetForceUpgradePopUp() override {
        return ServerInterface::GetForceUpgradePopUp();
    }
    const engine::GameObject* GetForceABSystemTemplate() override {
        return ServerInterface::GetForceABSystemTemplate();
    }
};

}  // namespace BNServer
