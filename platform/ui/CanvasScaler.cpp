/*
 * Turns a screen size in pixels into a canvas scale factor, either a constant or one derived from
 * the reference resolution. The setters check or clamp values given in code, and the computation
 * checks its inputs again, since registered fields can hold values that never went through a
 * setter.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Error.h"
#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"

namespace engine {

std::span<const EnumName<ScaleMode>> EnumNames(ScaleMode) {
    static constexpr EnumName<ScaleMode> NAMES[] = {
        {ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
        {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
    };
    return NAMES;
}

std::span<const EnumName<ScreenMatchMode>> EnumNames(ScreenMatchMode) {
    static constexpr EnumName<ScreenMatchMode> NAMES[] = {
        {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {ScreenMatchMode::Expand, "Expand"},
        {ScreenMatchMode::Shrink, "Shrink"},
    };
    return NAMES;
}

void CanvasScaler::Reflect(TypeInfo<CanvasScaler>& t) {
    t.Field("m_uiScaleMode", &CanvasScaler::m_uiScaleMode)
        .Field("m_scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("m_referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("m_screenMatchMode", &CanvasScaler::m_screenMatchMode)
        .Field("m_matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight)
        .Field("m_referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit);
}

void CanvasScaler::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives;
    // infinity needs the second test.
    if (!(factor > 0.0f) || !std::isfinite(factor))
        throw Error("CanvasScaler: the scale factor must be positive");
    m_scaleFactor = factor;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        throw Error("CanvasScaler: the reference resolution must be positive");
    }
    m_referenceResolution = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_matchWidthOrHeight = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor(Vector2 pixels) const {
    if (m_uiScaleMode == ScaleMode::ConstantPixelSize) {
        return m_scaleFactor > 0.0f && std::isfinite(m_scaleFactor) ? m_scaleFactor : 1.0f;
    }
    const Vector2 reference = m_referenceResolution;
    // Both ratios must be positive before the division and the logarithms below; a zero side would
    // give an infinite or undefined factor.
    if (!(pixels.x > 0.0f) || !(pixels.y > 0.0f) || !(reference.x > 0.0f) || !(reference.y > 0.0f))
        return 1.0f;
    const float widthRatio = pixels.x / reference.x;
    const float heightRatio = pixels.y / reference.y;
    switch (m_screenMatchMode) {
        // With a 1600x600 screen and an 800x600 reference the ratios are 2 and 1, so Expand gives
        // 1 and Shrink gives 2.
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = Mathf::Clamp01(m_matchWidthOrHeight);
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // become 1 and -1, blend to 0 and give a factor of 1, where a plain average would give 1.25.
    const float logWeighted = Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), match);
    return std::exp2(logWeighted);
}

}  // namespace engine
