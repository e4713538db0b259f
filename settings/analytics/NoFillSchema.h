#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "no_fill": no advert was available for a unit format.
class NoFillSchema : public ClosedSchema {
public:
    explicit NoFillSchema(std::string unitFormat);
};

}  // namespace BNAnalytics
