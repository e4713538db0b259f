#pragma once

// The shop items owned from the start: for every item flagged unlocked, in section and item order,
// each of its upgrades still at level 0 rises to level 1 free of charge. Run once at set-up, after
// the upgrades are registered.
namespace ShopInitialUnlocks {
void Apply();
}
