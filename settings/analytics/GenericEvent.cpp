/*
 * Maps an index and a value type to one of the generic parameters of a named event. The four
 * public setters fix the type, and the shared template picks the parameter by index.
 */
#include "settings/analytics/GenericEvent.h"

#include <utility>

#include "platform/engine/Log.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

GenericEvent::GenericEvent(std::string eventName) {
    SetEventName(std::move(eventName));
}

void GenericEvent::SetEventName(std::string eventName) {
    m_eventName = std::move(eventName);
    // Reads m_eventName because the argument has just been moved from. Only the first non-empty
    // name becomes the key: after "a", a rename to "b" leaves the key "a".
    if (m_uniqueKeyForJoin.empty()) m_uniqueKeyForJoin = m_eventName;
}

template <class T>
void GenericEvent::SetGenericParam(int index, T value) {
    // The index is a run-time value but the parameter is a template type, so each index needs its
    // own case.
    switch (index) {
        case 0:
            return SetDictValue<P::GenericParameter0<T>>(std::move(value));
        case 1:
            return SetDictValue<P::GenericParameter1<T>>(std::move(value));
        case 2:
            return SetDictValue<P::GenericParameter2<T>>(std::move(value));
        case 3:
            return SetDictValue<P::GenericParameter3<T>>(std::move(value));
        case 4:
            return SetDictValue<P::GenericParameter4<T>>(std::move(value));
        default:
            engine::Log::Warning("Analytics event \"" + m_eventName + "\": generic parameter " +
                                 std::to_string(index) + " does not exist (0-4): value dropped");
    }
}

void GenericEvent::SetStringParam(int index, std::string value) {
    SetGenericParam(index, std::move(value));
}

void GenericEvent::SetIntParam(int index, int32_t value) {
    SetGenericParam(index, value);
}

void GenericEvent::SetFloatParam(int index, float value) {
    SetGenericParam(index, value);
}

void GenericEvent::SetBoolParam(int index, bool value) {
    SetGenericParam(index, value);
}

}  // namespace BNAnalytics
