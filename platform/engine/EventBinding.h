#pragma once
#include <any>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {

struct MethodRecord;

// An authored list of component-method calls (a button's click, a relay's event), resolved at
// load, plus listeners added at run time. A call whose target is gone is skipped.
class EventBinding {
public:
    struct Call {
        Ref<Component> target;
        const MethodRecord* method = nullptr;
        std::any argument;  // empty: the method takes the event's argument (or none)
    };

    // Runs every call, then every listener; a failing call is logged and the rest still run.
    void Invoke() const { Invoke(std::any()); }
    void Invoke(const std::any& eventArgument) const;
    void AddListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { m_listeners.clear(); }
    void AddCall(Call call) { m_calls.push_back(std::move(call)); }
    const std::vector<Call>& Calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
    std::vector<std::function<void()>> m_listeners;
};

}  // namespace engine
