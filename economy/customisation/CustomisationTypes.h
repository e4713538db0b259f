#pragma once

// Registers the item inventory's and the customisation store's authored types.
void RegisterCustomisationTypes();
