/*
 * Forwards a received name to the authored calls as a std::any.
 */
#include "framework/extensions/EventPropagator.h"

#include <any>
#include <utility>

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void EventPropagator::Reflect(engine::TypeInfo<EventPropagator>& t) {
    t.Field("m_event", &EventPropagator::m_event).Method("PropagateEvent", &EventPropagator::PropagateEvent);
}

void EventPropagator::PropagateEvent(std::string eventName) {
    // The any holds a std::string, so a receiver must unpack exactly that type.
    m_event.Invoke(std::any(std::move(eventName)));
}

}  // namespace BNGameplay
