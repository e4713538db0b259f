#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "idfa_answered": the player answered the advertising-tracking question.
class IDFAAnsweredSchema : public ClosedSchema {
public:
    IDFAAnsweredSchema(bool accepted, std::string context);
};

}  // namespace BNAnalytics
