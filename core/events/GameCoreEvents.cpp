/*
 * Passes the level-completed announcement on to the event's current subscribers.
 */
#include "core/events/GameCoreEvents.h"

namespace BNGameCore {

void GameCoreEvents::SendLevelCompletedEvent() {
    LevelCompleted.Send();
}

}  // namespace BNGameCore
