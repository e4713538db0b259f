#pragma once

// Registers the economy's component and data-asset types with the engine (bank, currencies,
// upgrades, visual upgrades, balance counter). Idempotent; the app and tests call it once.
void RegisterEconomyTypes();
