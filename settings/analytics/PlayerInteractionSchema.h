#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "player_interaction": the player used something (a switch, a button...).
class PlayerInteractionSchema : public ClosedSchema {
public:
    enum class InteractionAction {
        TOGGLED = 0,
        COLLECT = 1,
        DOUBLE = 2,
        TRIPLE = 3,
        ACCEPT = 4,
        DECLINE = 5,
        CORRECT = 6,
        WRONG = 7,
        CLICK = 8,
        EXIT = 9,
        NONE = 10,
    };

    // `context`: what was used; the action goes out by its name.
    PlayerInteractionSchema(std::string context, InteractionAction action, int32_t value);
    // The action as text, unchanged.
    PlayerInteractionSchema(std::string context, std::string action, int32_t value);

    // The enumerator's name ("TOGGLED" ...); the number for a value outside the enumeration.
    static std::string ActionName(InteractionAction action);
};

}  // namespace BNAnalytics
