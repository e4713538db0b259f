#pragma once

namespace engine {

// Registers the authored types of the spline package: SplineContainer, SplineAnimate and
// MeshCollider (idempotent).
void RegisterSplineTypes();

}  // namespace engine
