#pragma once

namespace BNCore {

// Registers the save components scenes may name: SaveDataInterface, ProjectSaveDataInterface and
// AutoSaveManager. Idempotent.
void RegisterSaveTypes();

}  // namespace BNCore
