#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "game_item": something happened to a game item.
class GameItemSchema : public ClosedSchema {
public:
    GameItemSchema(std::string context, std::string type, int32_t value);
};

}  // namespace BNAnalytics
