/*
 * Ties the values of four render-state enums to the text names used for them. Callers reach a
 * table through the EnumNames overload for its enum, and get a span over a constant array that
 * lives as long as the program, so nothing has to be freed or copied. A new enumerator needs a row
 * here, or lookups through its table cannot find it.
 */
#include "platform/render/RenderState.h"

namespace engine {

namespace {
constexpr EnumName<BlendMode> BLEND_NAMES[] = {{BlendMode::Opaque, "opaque"},
                                               {BlendMode::Alpha, "alpha"},
                                               {BlendMode::Additive, "additive"},
                                               {BlendMode::Premultiplied, "premultiplied"}};
constexpr EnumName<CullMode> CULL_NAMES[] = {
    {CullMode::Back, "back"}, {CullMode::Front, "front"}, {CullMode::Off, "off"}};
// Each row pairs the enumerator itself with its text, so the numeric codes come from the header
// and not from row order: code 4 is LessEqual, "lessEqual".
constexpr EnumName<CompareFunction> COMPARE_NAMES[] = {
    {CompareFunction::Disabled, "disabled"},   {CompareFunction::Never, "never"},
    {CompareFunction::Less, "less"},           {CompareFunction::Equal, "equal"},
    {CompareFunction::LessEqual, "lessEqual"}, {CompareFunction::Greater, "greater"},
    {CompareFunction::NotEqual, "notEqual"},   {CompareFunction::GreaterEqual, "greaterEqual"},
    {CompareFunction::Always, "always"}};
constexpr EnumName<StencilOp> STENCIL_NAMES[] = {{StencilOp::Keep, "keep"},
                                                 {StencilOp::Zero, "zero"},
                                                 {StencilOp::Replace, "replace"},
                                                 {StencilOp::IncrementSaturate, "incrementSaturate"},
                                                 {StencilOp::DecrementSaturate, "decrementSaturate"},
                                                 {StencilOp::Invert, "invert"},
                                                 {StencilOp::IncrementWrap, "incrementWrap"},
                                                 {StencilOp::DecrementWrap, "decrementWrap"}};
}  // namespace

// The argument only selects the overload by its type; its value is ignored, so BlendMode::Alpha
// and BlendMode::Opaque give the same four rows.
std::span<const EnumName<BlendMode>> EnumNames(BlendMode) {
    return BLEND_NAMES;
}
std::span<const EnumName<CullMode>> EnumNames(CullMode) {
    return CULL_NAMES;
}
std::span<const EnumName<CompareFunction>> EnumNames(CompareFunction) {
    return COMPARE_NAMES;
}
std::span<const EnumName<StencilOp>> EnumNames(StencilOp) {
    return STENCIL_NAMES;
}

}  // namespace engine
