#pragma once

// Registers the stage-flow types that are not registered with the game's core set: the debug
// start-stage overrider.
void RegisterFlowExtraTypes();
