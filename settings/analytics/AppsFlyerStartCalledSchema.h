#pragma once
#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "game_appsflyer_start_called": the attribution SDK was started; carries the boot count when use
// statistics exist.
class AppsFlyerStartCalledSchema : public ClosedSchema {
public:
    AppsFlyerStartCalledSchema();
};

}  // namespace BNAnalytics
