#pragma once
#include <span>

#include "platform/engine/EnumNames.h"

namespace BNHaptics {

// The kinds of pulse game code asks for (authored by name in animation events).
enum class HapticType : int {
    SELECTION = 0,
    LIGHT = 1,
    MEDIUM = 2,
    HEAVY = 3,
    NOTIFICATION = 4,
    SUCCESS = 5,
    WARNING = 6,
    FAIL = 7,
};
std::span<const engine::EnumName<HapticType>> EnumNames(HapticType);

}  // namespace BNHaptics
