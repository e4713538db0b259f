#pragma once
#include <functional>

namespace BNServer {

// Registers the backend type names of the built-in record classes with ServerObjectFactory, in
// their fixed order ("player", "game", "bank", ... "gdpr_consent_record"). The remote settings
// document ("game") belongs to the settings module, which sits above this one: it is registered
// by the given function, called at its place in the order (nothing is registered for it without).
// Names registered earlier (the game's server interface) win over these.
void RegisterBuiltInRecordTypes(const std::function<void()>& registerGameSettings = {});

// The game's own level records: "rotharvester_level" and "level_order". The game's server
// interface registers them before the built-ins.
void RegisterGameRequestTypes();

}  // namespace BNServer
