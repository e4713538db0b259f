#pragma once

namespace engine {

// Registers the authored types of the spline package: SplineContainer, SplineAnimate,
// MeshCollider and SplineMesh (idempotent).
void RegisterSplineTypes();

}  // namespace engine
