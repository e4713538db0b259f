#pragma once

namespace BNGameplay {

// Registers the scenario loading component types (handler, scene root, hierarchy marker).
// Idempotent.
void RegisterScenarioTypes();

}  // namespace BNGameplay
