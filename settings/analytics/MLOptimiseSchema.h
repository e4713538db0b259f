#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "ml_optimise": the answer of an optimisation question and the treatment group it came from.
class MLOptimiseSchema : public ClosedSchema {
public:
    MLOptimiseSchema(std::string name, std::string question, std::string treatmentGroup, std::string value);
};

}  // namespace BNAnalytics
