#pragma once

namespace engine {
class World;
struct LaunchOptions;
}  // namespace engine

// Registers every module's authored types (once per process).
void RegisterModules();
// Makes the per-world services a run needs, from the launch options.
void StartModules(engine::World& world, const engine::LaunchOptions& options);
