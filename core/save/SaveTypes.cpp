/*
 * Registers three types with the engine's type registry, the base save hook ahead of the project
 * class that inherits from it.
 */
#include "core/save/SaveTypes.h"

#include "core/save/AutoSaveManager.h"
#include "core/save/ProjectSaveDataInterface.h"
#include "core/save/SaveDataInterface.h"
#include "platform/engine/TypeRegistry.h"

namespace BNCore {

void RegisterSaveTypes() {
    engine::TypeRegistry::Register<SaveDataInterface>();
    engine::TypeRegistry::Register<ProjectSaveDataInterface>();
    engine::TypeRegistry::Register<AutoSaveManager>();
}

}  // namespace BNCore
