#pragma once

namespace BNGameplay {

// Registers the tournament manager, the ranking and its widgets with the engine.
void RegisterTournamentsTypes();

}  // namespace BNGameplay
