/*
 * Passes the load-screen-closed announcement on to the event's current subscribers.
 */
#include "core/events/BNLoadEvents.h"

namespace BNGameCore {

void BNLoadEvents::SendLoadScreenClosedEvent() {
    LoadScreenClosedEvent.Send();
}

}  // namespace BNGameCore
