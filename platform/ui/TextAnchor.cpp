/*
 * Gives the anchors their names and turns an anchor into fractions by reading its number as a cell
 * in a grid of three columns.
 */
#include "platform/ui/TextAnchor.h"

namespace engine {

std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    static constexpr EnumName<TextAnchor> NAMES[] = {
        {TextAnchor::UpperLeft, "UpperLeft"},       {TextAnchor::UpperCenter, "UpperCenter"},
        {TextAnchor::UpperRight, "UpperRight"},     {TextAnchor::MiddleLeft, "MiddleLeft"},
        {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
        {TextAnchor::LowerLeft, "LowerLeft"},       {TextAnchor::LowerCenter, "LowerCenter"},
        {TextAnchor::LowerRight, "LowerRight"},
    };
    return NAMES;
}

Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Values outside the enum count as UpperLeft.
    if (index < 0 || index > 8) return {0.0f, 1.0f};
    // Depends on the enum's row by row numbering: LowerCenter is 7, so column 1 gives x 0.5 and
    // row 2 gives y 0.
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace engine
