/*
 * Carries out an authored binding at run time: each call goes through the type record of its
 * target, so no component class is named here, and the plain listeners follow.
 */
#include "platform/engine/EventBinding.h"

#include <exception>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRecord.h"

namespace engine {

void EventBinding::Invoke(const std::any& eventArgument) const {
    // Copies: a call may change this binding (or destroy its owner) while it runs.
    const std::vector<Call> calls = m_calls;
    const std::vector<std::function<void()>> listeners = m_listeners;
    for (const Call& call : calls) {
        // Looked up right before its own call, so a component destroyed by an earlier call in this
        // loop is skipped.
        Component* target = call.target.Get();
        if (!target || !call.method) continue;
        try {
            // The bound method takes a void*, so the pointer must first be converted by the
            // target's own type record.
            void* self = target->GetTypeRecord().fromComponent(target);
            // The argument authored with the call wins; without one the method gets the event's,
            // which is empty for the plain Invoke().
            call.method->call(self, call.argument.has_value() ? call.argument : eventArgument);
        } catch (const std::exception& e) {
            Log::Error("binding " + target->GetTypeRecord().name + "." + call.method->name + " on '" +
                       target->GetName() + "' failed: " + e.what());
        }
    }
    for (const auto& listener : listeners) {
        try {
            listener();
        } catch (const std::exception& e) {
            Log::Error(std::string("event listener failed: ") + e.what());
        }
    }
}

}  // namespace engine
