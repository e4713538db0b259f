#pragma once
#include "platform/engine/Event.h"

namespace BNGameCore {

// Raised by the progress manager when a completed stage also completes its level, before the stage's
// own completion is announced.
class GameCoreEvents {
public:
    inline static engine::Event<> LevelCompleted;

    static void SendLevelCompletedEvent();
};

}  // namespace BNGameCore
