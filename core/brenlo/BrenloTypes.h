#pragma once

namespace BNCore {

// Registers the routine host behind delayed calls. Idempotent; the app and tests call it once.
void RegisterBrenloTypes();

}  // namespace BNCore
