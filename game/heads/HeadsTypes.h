#pragma once

// Registers the heads, the collectable record, the car trunk and the furnace station with the
// engine's type registry, so scenes and templates can name them.
void RegisterHeadsAndStationsTypes();
