/*
 * Builds an interaction event from a context, an action and a number. The enum constructor turns
 * its action into text and delegates to the text constructor, so both forms fill the same
 * parameters in one place.
 */
#include "settings/analytics/PlayerInteractionSchema.h"

#include <array>
#include <utility>

namespace BNAnalytics {

using P = AnalyticParameterTypes;

PlayerInteractionSchema::PlayerInteractionSchema(std::string context, InteractionAction action, int32_t value)
    : PlayerInteractionSchema(std::move(context), ActionName(action), value) {}

PlayerInteractionSchema::PlayerInteractionSchema(std::string context, std::string action, int32_t value) {
    m_eventName = "player_interaction";
    SetDictValue<P::AppActionContext>(std::move(context));
    SetDictValue<P::AppActionType>(std::move(action));
    SetDictValue<P::AppActionValue>(value);
}

std::string PlayerInteractionSchema::ActionName(InteractionAction action) {
    // Indexed by the enumerator's number, so the order must match the enum: CLICK is 8 and picks
    // the ninth entry.
    static constexpr std::array<const char*, 11> NAMES = {
        "TOGGLED", "COLLECT", "DOUBLE", "TRIPLE", "ACCEPT", "DECLINE",
        "CORRECT", "WRONG",   "CLICK",  "EXIT",   "NONE",
    };
    const auto index = static_cast<int>(action);
    // A cast can produce a value such as 11, which would read past the table; it goes out as "11"
    // instead.
    if (index < 0 || index >= static_cast<int>(NAMES.size())) return std::to_string(index);
    return NAMES[static_cast<std::size_t>(index)];
}

}  // namespace BNAnalytics
