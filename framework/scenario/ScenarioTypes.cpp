/*
 * Hands the three scenario component types to the engine's type registry in one call, so callers
 * need not include their headers.
 */
#include "framework/scenario/ScenarioTypes.h"

#include "framework/scenario/SceneHandler.h"
#include "framework/scenario/SceneRoot.h"
#include "platform/engine/TypeRegistry.h"

namespace BNGameplay {

void RegisterScenarioTypes() {
    engine::TypeRegistry::Register<SceneHandler>();
    engine::TypeRegistry::Register<SceneRoot>();
    engine::TypeRegistry::Register<SceneRootHierarchy>();
}

}  // namespace BNGameplay
