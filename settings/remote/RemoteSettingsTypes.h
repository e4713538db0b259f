#pragma once

namespace engine {
class World;
}

namespace BNGameSettings {

// The scene and asset types: "GameSettingsDefaults" (the boot's settings hook) and
// "GameSettingsScriptable" (the default document asset).
void RegisterRemoteSettingsTypes();
// Registers the backend type "game" as GameSettings with the record factory. The backend client
// calls it at its place among its built-in record types (Server::SetGameSettingsRegistration).
void RegisterGameSettingsType();
// Lets the boot make the settings manager, and points the core's readers of the current document
// (force connection, privacy-policy link, the settings wait's time-out, "game_loaded") at it.
void RegisterWithBoot(engine::World& world);

}  // namespace BNGameSettings
