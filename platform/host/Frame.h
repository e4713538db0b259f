#pragma once

namespace engine {

class World;

// One frame of the world, in the engine's fixed order (see Frame.cpp). `seconds` is the frame's
// unscaled length.
void RunFrame(World& world, double seconds);

// Ends a run: OnApplicationQuit to every live behaviour, the quitting flag, every object destroyed.
void EndRun(World& world);

}  // namespace engine
