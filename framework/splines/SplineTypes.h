#pragma once

namespace BNGameplay {

// Registers the spline and pattern-movement components (Spline, SplineDrawer, SplinePlacer,
// PatternMovement, Pattern, PatternDrawer). Idempotent.
void RegisterSplinesTypes();

}  // namespace BNGameplay
