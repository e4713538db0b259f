/*
 * Registers the score manager and the two widget types, so that one call makes the whole group
 * known to the engine's type registry.
 */
#include "framework/scorewidgets/ScoreWidgetTypes.h"

#include "framework/scorewidgets/ScoreManager.h"
#include "framework/scorewidgets/ScoreWidget.h"
#include "framework/scorewidgets/TimerWidget.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterScoreWidgetsTypes() {
    engine::TypeRegistry::Register<ScoreManager>();
    engine::TypeRegistry::Register<ScoreWidget>();
    engine::TypeRegistry::Register<TimerWidget>();
}

}  // namespace BNGameplay
