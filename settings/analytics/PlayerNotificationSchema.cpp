/*
 * Builds the event for the answer to the notification permission, with the answer's name as the
 * context.
 */
#include "settings/analytics/PlayerNotificationSchema.h"

namespace BNAnalytics {

PlayerNotificationSchema::PlayerNotificationSchema(Response response) {
    m_eventName = "player_notification";
    SetDictValue<AnalyticParameterTypes::AppActionContext>(ResponseName(response));
}

std::string PlayerNotificationSchema::ResponseName(Response response) {
    switch (response) {
        case Response::ACCEPTED:
            return "ACCEPTED";
        case Response::REJECTED:
            return "REJECTED";
    }
    // Reached only by a value cast from outside the enumeration: 2 gives "2".
    return std::to_string(static_cast<int>(response));
}

}  // namespace BNAnalytics
