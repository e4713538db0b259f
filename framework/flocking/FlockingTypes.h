#pragma once

namespace BNGameplay {

// Registers the flocking components (FlockLead, FlockAgent). Idempotent.
void RegisterFlockingTypes();

}  // namespace BNGameplay
