#pragma once

// Registers the reward-multiplier buttons.
void RegisterRewardsTypes();
