/*
 * Wires the backend client into the boot and the engine. One function stores makers that build
 * each service when the boot asks for it, the other registers scene and asset types by template
 * argument. The server's maker alone holds a reference to the world, so that world must outlive
 * any use of the maker.
 */
#include "backend/player/BackendBoot.h"

#include <memory>

#include "backend/abtest/ClientABTest.h"
#include "backend/abtest/ClientABTestSystem.h"
#include "backend/events/GameServerInterface.h"
#include "backend/events/PopupForceUpgrade.h"
#include "backend/player/BackendHooks.h"
#include "backend/player/PlayerHandler.h"
#include "backend/queue/Server.h"
#include "core/boot/BootFactories.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace BNServer {

void RegisterWithBoot(engine::World& world) {
    BNCore::BootFactories& factories = world.Service<BNCore::BootFactories>();
    factories.Register<BNCore::IClientABTestSystem>([] { return std::make_shared<ClientABTestSystem>(); });
    factories.Register<BNCore::IServer>([&world] {
        // The server's routines hold it weakly: it must be owned by a shared pointer.
        auto server = std::make_shared<Server>();
        // The hook is read inside the maker, not at registration, so one the app fills in between
        // still reaches the server.
        server->SetGameSettingsRegistration(world.Service<BackendHooks>().registerGameSettings);
        return server;
    });
    factories.Register<BNCore::IPlayerHandler>([] { return std::make_shared<PlayerHandler>(); });
}

void RegisterBackendClientTypes() {
    engine::TypeRegistry::Register<GameServerInterface>();
    engine::TypeRegistry::Register<PopupForceUpgrade>();
    engine::TypeRegistry::Register<ClientABTestScriptable>();
}

}  // namespace BNServer
