#pragma once

namespace BNGameplay {

// Registers the mesh outline component. Idempotent.
void RegisterOutlineTypes();

}  // namespace BNGameplay
