#pragma once

namespace engine {
class World;
}

namespace BNServer {

// Lets the boot make the backend client, its client A/B test system and its player handler
// (BNCore::BootFactories makers for IServer, IClientABTestSystem and IPlayerHandler). The client
// registers the remote settings record through BackendHooks::registerGameSettings, read when the
// boot makes it. Call once per world, before the boot scene loads.
void RegisterWithBoot(engine::World& world);

// Registers the component and data-asset types of the client's scene face: GameServerInterface,
// PopupForceUpgrade and ClientABTestScriptable.
void RegisterBackendClientTypes();

}  // namespace BNServer
