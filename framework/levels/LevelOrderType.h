#pragma once
#include <cstdint>
#include <span>

#include "platform/engine/EnumNames.h"

namespace BNGameplay {

// Which scene-list layout the level order reads (LevelOrderManager::OrderType).
enum class LevelOrderType : int32_t {
    LEVELS = 0,                         // one scene per level, each level one stage
    LEVELS_WITH_STAGES = 1,             // a list of scenes per level, one per stage
    LEVELS_WITH_CHUNKS = 2,             // a list of chunk scenes per level, all loaded together
    LEVELS_WITH_STAGE_WITH_CHUNKS = 3,  // declared; the local source gives it no scenes
    OVERRIDE = 4,                       // declared; the local source gives it no scenes
};

// Authored files name the order ("LEVELS_WITH_STAGES").
std::span<const engine::EnumName<LevelOrderType>> EnumNames(LevelOrderType);

}  // namespace BNGameplay
