#pragma once

// Registers the crowd's component types: zombies, zombie areas, their controller, the markers and
// the mesh repacker.
void RegisterCrowdTypes();
