/*
 * Supplies the table pairing each HapticType value with its name; the enum argument only selects
 * the overload, and its value is ignored.
 */
#include "core/haptics/HapticType.h"

#include <array>

namespace BNHaptics {

std::span<const engine::EnumName<HapticType>> EnumNames(HapticType) {
    static constexpr std::array<engine::EnumName<HapticType>, 8> NAMES = {{
        {HapticType::SELECTION, "SELECTION"},
        {HapticType::LIGHT, "LIGHT"},
        {HapticType::MEDIUM, "MEDIUM"},
        {HapticType::HEAVY, "HEAVY"},
        {HapticType::NOTIFICATION, "NOTIFICATION"},
        {HapticType::SUCCESS, "SUCCESS"},
        {HapticType::WARNING, "WARNING"},
        {HapticType::FAIL, "FAIL"},
    }};
    // The span points into static storage, so it stays valid after the return.
    return NAMES;
}

}  // namespace BNHaptics
