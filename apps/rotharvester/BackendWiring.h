#pragma once

namespace engine {
class World;
}

// Fills the backend client's hooks into the modules above it: the settings record it maps, the
// analytics events of player creation and of the advertising id, and the store link.
void InstallBackendHooks(engine::World& world);
