#pragma once

class LevelController;

// The stage controller whose guide targets (new base, furnace, shop station) the first-time
// guides point at: the one that started or activated last. A pre-loaded stage's controller takes
// over as soon as its scenes have loaded.
namespace LevelGuideTargets {
void Register(LevelController* controller);
// None when no controller registered in this world, or it has gone.
LevelController* Current();
}  // namespace LevelGuideTargets
