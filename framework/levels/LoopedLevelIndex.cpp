#include "framework/levels/LoopedLevelIndex.h"

#include <algorithm>
#include <string>

#include "platform/engine/Error.h"

namespace BNGameplay {

int LoopedLevelIndex(int levelIndex, int levelCount, int loopedLevelBuffer) {
    if (levelCount <= 0)
        throw engine::Error("a level list with no levels has no level " + std::to_string(levelIndex));
    if (levelIndex < 0) throw engine::Error("level " + std::to_string(levelIndex) + " is not a level index");
    if (levelIndex < levelCount) return levelIndex;
    // A buffer longer than the list would reach before its first level.
    const int buffer = loopedLevelBuffer <= 0 ? levelCount : std::min(loopedLevelBuffer, levelCount);
    return levelCount - buffer + (levelIndex - levelCount) % buffer;
}

}  // namespace BNGameplay
