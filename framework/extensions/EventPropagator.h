#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventBinding.h"

namespace engine {
template <class T>
class TypeInfo;
}

namespace BNGameplay {

// Passes a named event on (animation event tracks call PropagateEvent): the authored calls receive
// the name given by the event that raised it.
class EventPropagator : public engine::Behaviour {
public:
    static void Reflect(engine::TypeInfo<EventPropagator>& t);

    void PropagateEvent(std::string eventName);

    engine::EventBinding m_event;
};

}  // namespace BNGameplay
