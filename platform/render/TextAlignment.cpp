/*
 * Maps text alignments to their names and to fractions of a block's width and height, using
 * arithmetic on the enum's order.
 */
#include "platform/render/TextAlignment.h"

namespace engine {

namespace {
constexpr EnumName<TextAlignment> NAMES[] = {
    {TextAlignment::UpperLeft, "UpperLeft"},       {TextAlignment::UpperCenter, "UpperCenter"},
    {TextAlignment::UpperRight, "UpperRight"},     {TextAlignment::MiddleLeft, "MiddleLeft"},
    {TextAlignment::MiddleCenter, "MiddleCenter"}, {TextAlignment::MiddleRight, "MiddleRight"},
    {TextAlignment::LowerLeft, "LowerLeft"},       {TextAlignment::LowerCenter, "LowerCenter"},
    {TextAlignment::LowerRight, "LowerRight"}};
}  // namespace

std::span<const EnumName<TextAlignment>> EnumNames(TextAlignment) {
    return NAMES;
}

// Needs left, centre, right order within each row: MiddleRight is 5, and 5 % 3 = 2 gives 1.
float HorizontalFraction(TextAlignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

// Rows run from the top down, hence the subtraction: LowerLeft is 6, and 6 / 3 = 2 gives 0.
float VerticalFraction(TextAlignment alignment) {
    return 1.0f - static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace engine
