#pragma once

namespace BNGameplay {

// Registers the ghost recorder and the ghost player with the engine.
void RegisterGhostsTypes();

}  // namespace BNGameplay
