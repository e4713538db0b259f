#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "progression": a step of the player's progression.
class ProgressionSchema : public ClosedSchema {
public:
    explicit ProgressionSchema(std::string type);

    // "app_action_context".
    void SetContext(std::string context);
    // "app_action_value".
    void SetValue(int32_t value);
};

}  // namespace BNAnalytics
