/*
 * Hands the spline and pattern component classes to the engine's type registry, one Register call
 * per class; another component class joining this group needs its own call here as well as its
 * include.
 */
#include "framework/splines/SplineTypes.h"

#include "framework/splines/Pattern.h"
#include "framework/splines/PatternDrawer.h"
#include "framework/splines/PatternMovement.h"
#include "framework/splines/Spline.h"
#include "framework/splines/SplineDrawer.h"
#include "framework/splines/SplinePlacer.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterSplinesTypes() {
    engine::TypeRegistry::Register<Spline>();
    engine::TypeRegistry::Register<SplineDrawer>();
    engine::TypeRegistry::Register<SplinePlacer>();
    engine::TypeRegistry::Register<PatternMovement>();
    engine::TypeRegistry::Register<Pattern>();
    engine::TypeRegistry::Register<PatternDrawer>();
}

}  // namespace BNGameplay
