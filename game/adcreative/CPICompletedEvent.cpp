/*
 * Relays the scene's bound call to the static CPILevelComplete event; TriggerCompleteEvent needs
 * an instance, SendLevelCompleteEvent can be called without one.
 */
#include "game/adcreative/CPICompletedEvent.h"

#include "platform/engine/TypeInfo.h"

void CPICompletedEvent::Reflect(engine::TypeInfo<CPICompletedEvent>& t) {
    t.Method("TriggerCompleteEvent", &CPICompletedEvent::TriggerCompleteEvent);
}

void CPICompletedEvent::TriggerCompleteEvent() {
    SendLevelCompleteEvent();
}

void CPICompletedEvent::SendLevelCompleteEvent() {
    if (CPILevelComplete.HandlerCount() > 0) CPILevelComplete.Send();
}
