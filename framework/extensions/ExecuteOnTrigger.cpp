/*
 * Runs the authored calls when a trigger is entered, handing them the other collider.
 */
#include "framework/extensions/ExecuteOnTrigger.h"

#include <any>

#include "platform/engine/TypeInfo.h"

namespace BNGameplay {

void ExecuteOnTrigger::Reflect(engine::TypeInfo<ExecuteOnTrigger>& t) {
    t.Field("m_events", &ExecuteOnTrigger::m_events);
}

void ExecuteOnTrigger::OnTriggerEnter(engine::Collider* other) {
    // The any holds the pointer, not a copy of the collider.
    m_events.Invoke(std::any(other));
}

}  // namespace BNGameplay
