#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// The conversion report of an install-attribution service: what kind, its context, the value of
// this conversion and the running total.
class AttributionConversionSchema : public ClosedSchema {
protected:
    AttributionConversionSchema(std::string eventName, std::string type, std::string context, double value,
                                double cumulative);
};

}  // namespace BNAnalytics
