/*
 * Supplies the text names for both directions; the table is static, so the returned span outlives
 * the call.
 */
#include "platform/spline/SplineDirection.h"

#include <array>

namespace engine {

std::span<const EnumName<SplineDirection>> EnumNames(SplineDirection) {
    static constexpr std::array<EnumName<SplineDirection>, 2> NAMES{{
        {SplineDirection::Forward, "Forward"},
        {SplineDirection::Backward, "Backward"},
    }};
    return NAMES;
}

}  // namespace engine
