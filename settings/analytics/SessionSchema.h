#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "app_session": a session starting (resume) or ending (pause).
class SessionSchema : public ClosedSchema {
public:
    enum class State { STARTED = 0, ENDED = 1 };

    explicit SessionSchema(State state);

    // "STARTED", "ENDED"; the number for a value outside the enumeration.
    static std::string StateName(State state);
};

}  // namespace BNAnalytics
