/*
 * Gives the boot a maker for the debugger service, whose initialisation then loads the debugger
 * settings into the current world.
 */
#include "core/debugger/DebuggerService.h"

#include <memory>

#include "core/boot/BootFactories.h"
#include "core/debugger/Debugger.h"
#include "platform/engine/World.h"

namespace BNCore::Debugging {

void DebuggerService::RegisterWithBoot(engine::World& world) {
    world.Service<BootFactories>().Register<IDebugger>([] { return std::make_shared<DebuggerService>(); });
}

void DebuggerService::Initialise() {
    Debugger::Init();
}

}  // namespace BNCore::Debugging
