#pragma once
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "player_notification": the player's answer to the notification permission.
class PlayerNotificationSchema : public ClosedSchema {
public:
    enum class Response { ACCEPTED = 0, REJECTED = 1 };

    explicit PlayerNotificationSchema(Response response);

    // "ACCEPTED", "REJECTED"; the number for a value outside the enumeration.
    static std::string ResponseName(Response response);
};

}  // namespace BNAnalytics
