#pragma once

// The level and stage the player is at, from the progress manager behind the facade; 0 and 0 while
// the facade has no game-core services (a test world without a boot).
namespace BNCore {
class ProgressManagerAccess;
}

namespace CurrentProgress {
int Level();
int Stage();
// The progress manager's accessor; none without game-core services.
BNCore::ProgressManagerAccess* Manager();
}  // namespace CurrentProgress
