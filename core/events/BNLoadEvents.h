#pragma once
#include "platform/engine/Event.h"

namespace BNGameCore {

// Raised by the load manager each time the last object it waited for unregisters.
class BNLoadEvents {
public:
    inline static engine::Event<> LoadScreenClosedEvent;

    static void SendLoadScreenClosedEvent();
};

}  // namespace BNGameCore
