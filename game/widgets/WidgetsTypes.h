#pragma once

// Registers the game's small widgets and spline tools (FrameCounterWidget, SwipeDetector,
// InfinityControls, SplineFollower, SplinePopulator). Idempotent.
void RegisterWidgetsTypes();
