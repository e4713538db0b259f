#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace engine {

// How a virtual camera reads its follow offset.
enum class OffsetSpace {
    // Added to the target's position as it is: the camera keeps its place relative to the target
    // whichever way the target turns.
    World,
    // Turned with the target (its rotation, not its scale): the camera swings round with it.
    TargetLocal,
};

std::span<const EnumName<OffsetSpace>> EnumNames(OffsetSpace);

}  // namespace engine
