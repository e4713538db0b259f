#pragma once
#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "player_install": sent once per install.
class PlayerInstallSchema : public ClosedSchema {
public:
    PlayerInstallSchema();
};

}  // namespace BNAnalytics
