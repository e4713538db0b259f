#pragma once
#include <cstdint>
#include <string>

#include "settings/analytics/ClosedSchema.h"

namespace BNAnalytics {

// "game_level_progress": a stage started, completed or failed.
class GameLevelProgressSchema : public ClosedSchema {
public:
    enum class ProgressState { START = 0, COMPLETE = 1, FAIL = 2 };

    GameLevelProgressSchema(int32_t level, int32_t stage, ProgressState state);

    // "start", "complete", "fail"; the number for a value outside the enumeration.
    static std::string StateContext(ProgressState state);
};

}  // namespace BNAnalytics
