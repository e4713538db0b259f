#pragma once

namespace BNCore {

// Registers every authored type of the service-layer core (once per process; repeating is harmless).
void RegisterCoreTypes();

}  // namespace BNCore
