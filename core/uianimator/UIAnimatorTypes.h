#pragma once

namespace BNCore {

// Registers the UI animator's component type.
void RegisterUIAnimatorTypes();

}  // namespace BNCore
