/*
 * Hands the package's component types to the type registry; Spline and BezierKnot are not among
 * them, being plain values held inside a SplineContainer.
 */
#include "platform/spline/SplineTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/spline/MeshCollider.h"
#include "platform/spline/SplineAnimate.h"
#include "platform/spline/SplineContainer.h"
#include "platform/spline/SplineMesh.h"

namespace engine {

void RegisterSplineTypes() {
    TypeRegistry::Register<SplineContainer>();
    TypeRegistry::Register<SplineAnimate>();
    TypeRegistry::Register<MeshCollider>();
    TypeRegistry::Register<SplineMesh>();
}

}  // namespace engine
