#pragma once

namespace BNGameplay {

// Registers the score keeper and the score and timer widgets with the engine.
void RegisterScoreWidgetsTypes();

}  // namespace BNGameplay
