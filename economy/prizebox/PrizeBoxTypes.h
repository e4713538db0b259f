#pragma once

// Registers the prize box's authored types.
void RegisterPrizeBoxTypes();
