#pragma once

// Registers the progress rewards' scene and popup types.
void RegisterProgressRewardsTypes();
