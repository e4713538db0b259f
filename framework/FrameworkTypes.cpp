/*
 * Collects the toolkit's type registration behind one call. Features with their own Register
 * function are delegated to it, while the level-order, level-source, scene-list and difficulty
 * types are registered here directly.
 */
#include "framework/FrameworkTypes.h"
#include "framework/fades/FadeTypes.h"
#include "framework/flocking/FlockingTypes.h"
#include "framework/ghosts/GhostTypes.h"
#include "framework/scenario/ScenarioTypes.h"
#include "framework/scorewidgets/ScoreWidgetTypes.h"
#include "framework/splines/SplineTypes.h"
#include "framework/tournaments/TournamentTypes.h"
#include "framework/widgets/WidgetTypes.h"

#include "framework/levels/LevelDataLocal.h"
#include "framework/levels/LevelOrderManager.h"
#include "framework/levels/MultiSceneListData.h"
#include "framework/levels/SimpleSceneListData.h"
#include "framework/levels/StageDifficultyData.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

// A new component of a delegated feature belongs in that feature's function; a new level data type
// needs its own line here. RegisterCamerasTypes is not among the calls below, so CameraAutoFit is
// registered by calling that function.
void RegisterFrameworkTypes() {
    RegisterWidgetTypes();
    RegisterScenarioTypes();
    RegisterScoreWidgetsTypes();
    RegisterGhostsTypes();
    RegisterTournamentsTypes();
    RegisterSplinesTypes();
    RegisterFlockingTypes();
    RegisterFadeTypes();
    engine::TypeRegistry::Register<LevelOrderManager>();
    engine::TypeRegistry::Register<LevelDataLocal>();
    engine::TypeRegistry::Register<SimpleSceneListData>();
    engine::TypeRegistry::Register<MultiSceneListData>();
    engine::TypeRegistry::Register<StageDifficultyData>();
}

}  // namespace BNGameplay
