#pragma once

namespace BNGameplay {

// Where level `levelIndex` of a list of `levelCount` levels lands once play has run past the end:
// an index below the count is used as it is; past it the last `loopedLevelBuffer` levels repeat
// (all of them when the buffer is 0 or less, and never more than the list holds). So with 10 levels
// and a buffer of 3, levels 10, 11, 12, 13 use 7, 8, 9, 7. Throws engine::Error for an empty list
// or a negative index.
int LoopedLevelIndex(int levelIndex, int levelCount, int loopedLevelBuffer);

}  // namespace BNGameplay
