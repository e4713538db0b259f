#pragma once

// Registers the car's components and its weapons.
void RegisterCarTypes();
