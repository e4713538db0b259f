/*
 * Builds the session event, whose context tells a start from an end by the state's name.
 */
#include "settings/analytics/SessionSchema.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

SessionSchema::SessionSchema(State state) {
    m_eventName = "app_session";
    SetDictValue<P::AppActionContext>(StateName(state));
}

std::string SessionSchema::StateName(State state) {
    switch (state) {
        case State::STARTED:
            return "STARTED";
        case State::ENDED:
            return "ENDED";
    }
    // Only a value cast from outside the enumeration gets here: 2 becomes "2".
    return std::to_string(static_cast<int>(state));
}

}  // namespace BNAnalytics
