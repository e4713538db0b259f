#pragma once

namespace BNCore {

// Registers the input controller's component type. Idempotent.
void RegisterCoreInputTypes();

}  // namespace BNCore
