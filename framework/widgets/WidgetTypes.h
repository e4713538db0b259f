#pragma once

namespace BNGameplay {

// Registers the input widgets' component types (touch area, joystick, offset and drag control). Idempotent.
void RegisterWidgetTypes();

}  // namespace BNGameplay
