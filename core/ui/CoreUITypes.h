#pragma once

namespace BNCore {

// Registers the component types of screens, popups and the UI animator.
void RegisterCoreUITypes();

}  // namespace BNCore
