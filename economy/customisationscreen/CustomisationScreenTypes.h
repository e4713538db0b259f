#pragma once

// Registers the customisation screen's authored types (screen, tab, item button, tab badge).
void RegisterCustomisationScreenTypes();
