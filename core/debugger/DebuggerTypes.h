#pragma once

namespace BNCore::Debugging {

// Registers the debugger's authored types (the settings asset, the assertion components).
void RegisterDebuggerTypes();

}  // namespace BNCore::Debugging
