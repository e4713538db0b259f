/*
 * Makes the widget components known to the engine's type registry with one call per type; a
 * further type needs both its include and its own line here.
 */
#include "game/widgets/WidgetsTypes.h"

#include "game/widgets/FrameCounterWidget.h"
#include "game/widgets/InfinityControls.h"
#include "game/widgets/SplineFollower.h"
#include "game/widgets/SplinePopulator.h"
#include "game/widgets/SwipeDetector.h"
#include "platform/engine/TypeRegistry.h"

void RegisterWidgetsTypes() {
    engine::TypeRegistry::Register<FrameCounterWidget>();
    engine::TypeRegistry::Register<SwipeDetector>();
    engine::TypeRegistry::Register<InfinityControls>();
    engine::TypeRegistry::Register<SplineFollower>();
    engine::TypeRegistry::Register<SplinePopulator>();
}
