/*
 * Builds a stage progress event whose state travels as text, turned from the enumeration by
 * StateContext.
 */
#include "settings/analytics/GameLevelProgressSchema.h"

namespace BNAnalytics {

using P = AnalyticParameterTypes;

GameLevelProgressSchema::GameLevelProgressSchema(int32_t level, int32_t stage, ProgressState state) {
    m_eventName = "game_level_progress";
    SetDictValue<P::GameLevelValue>(level);
    SetDictValue<P::GameStageValue>(stage);
    SetDictValue<P::GameStageContext>(StateContext(state));
}

std::string GameLevelProgressSchema::StateContext(ProgressState state) {
    switch (state) {
        case ProgressState::START:
            return "start";
        case ProgressState::COMPLETE:
            return "complete";
        case ProgressState::FAIL:
            return "fail";
    }
    // Reached only by a value cast from outside the enumeration: 7 matches no case and is sent as
    // "7".
    return std::to_string(static_cast<int>(state));
}

}  // namespace BNAnalytics
