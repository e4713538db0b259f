/*
 * Supplies the value-to-name tables for two enums; the unnamed argument serves only to pick the
 * overload, and the returned spans stay valid because the tables are static.
 */
#include "platform/ui/ImageType.h"

namespace engine {

std::span<const EnumName<ImageType>> EnumNames(ImageType) {
    static constexpr EnumName<ImageType> NAMES[] = {
        {ImageType::Simple, "Simple"},
        {ImageType::Sliced, "Sliced"},
        {ImageType::Tiled, "Tiled"},
        {ImageType::Filled, "Filled"},
    };
    return NAMES;
}

std::span<const EnumName<FillMethod>> EnumNames(FillMethod) {
    static constexpr EnumName<FillMethod> NAMES[] = {
        {FillMethod::Horizontal, "Horizontal"},
        {FillMethod::Vertical, "Vertical"},
        {FillMethod::Radial360, "Radial360"},
    };
    return NAMES;
}

}  // namespace engine
