/*
 * Pairs each OffsetSpace value with its text name.
 */
#include "platform/vcam/OffsetSpace.h"

namespace engine {

namespace {
constexpr EnumName<OffsetSpace> OFFSET_SPACE_NAMES[] = {{OffsetSpace::World, "World"},
                                                        {OffsetSpace::TargetLocal, "TargetLocal"}};
}  // namespace

// The argument's value is not read: its type alone picks the overload.
std::span<const EnumName<OffsetSpace>> EnumNames(OffsetSpace) {
    return OFFSET_SPACE_NAMES;
}

}  // namespace engine
