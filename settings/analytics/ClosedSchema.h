#pragma once
#include "settings/analytics/BaseSchema.h"

namespace BNAnalytics {

// An event handed to the analytics manager complete, and sent at once.
class ClosedSchema : public BaseSchema {
protected:
    ClosedSchema() = default;
};

}  // namespace BNAnalytics
