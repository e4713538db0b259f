#pragma once
#include "core/facade/services/IDebugger.h"

namespace engine {
class World;
}

namespace BNCore::Debugging {

// The debugger as the boot brings it up first.
class DebuggerService : public IDebugger {
public:
    // Lets the boot make this service (a maker for IDebugger in the world's BootFactories).
    static void RegisterWithBoot(engine::World& world);
    void Initialise() override;
};

}  // namespace BNCore::Debugging
