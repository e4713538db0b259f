/*
 * Forwards 2D trigger callbacks to calls authored in data: a handler wraps the other collider in a
 * std::any and invokes the binding for its phase. Reflect exposes those bindings by name.
 */
#include "framework/extensions/ExecuteOnTrigger2D.h"

#include <any>

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void ExecuteOnTrigger2D::Reflect(engine::TypeInfo<ExecuteOnTrigger2D>& t) {
    t.Field("m_events", &ExecuteOnTrigger2D::m_events);
}

void ExecuteOnTrigger2D::OnTriggerEnter2D(engine::Collider2D* other) {
    // The any stores exactly an engine::Collider2D*, and std::any matches types exactly, so it
    // cannot be read back as a derived collider pointer.
    m_events.Invoke(std::any(other));
}

void ExecuteOnTrigger2DExtended::Reflect(engine::TypeInfo<ExecuteOnTrigger2DExtended>& t) {
    t.Field("m_eventsOnEnter", &ExecuteOnTrigger2DExtended::m_eventsOnEnter)
        .Field("m_eventsOnUpdate", &ExecuteOnTrigger2DExtended::m_eventsOnUpdate)
        .Field("m_eventsOnExit", &ExecuteOnTrigger2DExtended::m_eventsOnExit);
}

void ExecuteOnTrigger2DExtended::OnTriggerEnter2D(engine::Collider2D* other) {
    m_eventsOnEnter.Invoke(std::any(other));
}

void ExecuteOnTrigger2DExtended::OnTriggerStay2D(engine::Collider2D* other) {
    m_eventsOnUpdate.Invoke(std::any(other));
}

void ExecuteOnTrigger2DExtended::OnTriggerExit2D(engine::Collider2D* other) {
    m_eventsOnExit.Invoke(std::any(other));
}

}  // namespace BNGameplay
