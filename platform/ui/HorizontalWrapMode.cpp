/*
 * Pairs each wrap mode with its name, in a static table that outlives the returned span.
 */
#include "platform/ui/HorizontalWrapMode.h"

namespace engine {

std::span<const EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode) {
    static constexpr EnumName<HorizontalWrapMode> NAMES[] = {
        {HorizontalWrapMode::Wrap, "Wrap"},
        {HorizontalWrapMode::Overflow, "Overflow"},
    };
    return NAMES;
}

}  // namespace engine
