/*
 * Hands level, stage and state to the registered maker; while none is set, it answers null.
 */
#include "core/progress/LevelProgressEvents.h"

namespace BNGameCore {

std::shared_ptr<BNAnalytics::BaseSchema> LevelProgressEvents::Make(int32_t level, int32_t stage,
                                                                   LevelProgressState state) const {
    return m_maker ? m_maker(level, stage, state) : nullptr;
}

}  // namespace BNGameCore
