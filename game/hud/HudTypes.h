#pragma once

// Registers the HUD's components: coin icons and their pool, the progress bar, the special-weapon
// grid and widgets, the world-following element and the publishing button. Idempotent.
void RegisterHudTypes();
