#pragma once

namespace BNGameplay {

// Registers the gameplay toolkit's component and data-asset types with the engine (the level order,
// its local level source and the scene-list assets). Idempotent; the app and tests call it once.
void RegisterFrameworkTypes();

}  // namespace BNGameplay
