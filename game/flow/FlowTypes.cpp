/*
 * Registers the start-stage overrider with the engine's type registry.
 */
#include "game/flow/FlowTypes.h"

#include "game/flow/LevelStageOverrider.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"

void RegisterFlowExtraTypes() {
    engine::TypeRegistry::Register<LevelStageOverrider>();
}
