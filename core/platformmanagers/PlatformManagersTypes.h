#pragma once

namespace BNCore {

// Registers the authored components of the inert platform managers' folder (heat map, flare
// rotator, trigger toggle, text lookup).
void RegisterPlatformManagersTypes();

}  // namespace BNCore
