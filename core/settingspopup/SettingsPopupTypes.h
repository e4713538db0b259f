#pragma once

namespace BNUserInterface {

// Registers the settings popup and its button with the engine.
void RegisterSettingsPopupTypes();

}  // namespace BNUserInterface
