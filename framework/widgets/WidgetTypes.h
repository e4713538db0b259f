#pragma once

namespace BNGameplay {

// Registers the input widgets' component types (touch area, joystick). Idempotent.
void RegisterWidgetTypes();

}  // namespace BNGameplay
