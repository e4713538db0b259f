#pragma once

namespace BNGameplay {

// Registers the relay components (TimeStopper, EventPropagator, ExecuteOnCollision2D). Idempotent;
// the app and tests call it once.
void RegisterExtensionsTypes();

}  // namespace BNGameplay
