/*
 * Ties each level order to the name used for it in authored files.
 */
#include "framework/levels/LevelOrderType.h"

namespace BNGameplay {

namespace {
// An order added to the enum needs its own row here to have a name.
constexpr engine::EnumName<LevelOrderType> NAMES[] = {
    {LevelOrderType::LEVELS, "LEVELS"},
    {LevelOrderType::LEVELS_WITH_STAGES, "LEVELS_WITH_STAGES"},
    {LevelOrderType::LEVELS_WITH_CHUNKS, "LEVELS_WITH_CHUNKS"},
    {LevelOrderType::LEVELS_WITH_STAGE_WITH_CHUNKS, "LEVELS_WITH_STAGE_WITH_CHUNKS"},
    {LevelOrderType::OVERRIDE, "OVERRIDE"},
};
}  // namespace

std::span<const engine::EnumName<LevelOrderType>> EnumNames(LevelOrderType) {
    return NAMES;
}

}  // namespace BNGameplay
