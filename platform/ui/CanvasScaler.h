#pragma once
#include <span>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"
#include "platform/math/Vector2.h"

namespace engine {

template <class T>
class TypeInfo;

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
std::span<const EnumName<ScaleMode>> EnumNames(ScaleMode);
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
std::span<const EnumName<ScreenMatchMode>> EnumNames(ScreenMatchMode);

// Sets the scale factor of the canvas on its object: a constant one, or one that maps the
// reference resolution onto the screen. With MatchWidthOrHeight the factor blends the width and
// height ratios in log space (0 = width only, 1 = height only); Expand takes the smaller ratio
// (the whole reference area stays on screen), Shrink the larger.
class CanvasScaler : public Behaviour {
public:
    static void Reflect(TypeInfo<CanvasScaler>& t);

    ScaleMode GetUiScaleMode() const { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    float GetScaleFactor() const { return m_scaleFactor; }
    // Throws engine::Error unless positive.
    void SetScaleFactor(float factor);
    Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    // Throws engine::Error unless both sides are positive.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    float GetMatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    float GetReferencePixelsPerUnit() const { return m_referencePixelsPerUnit; }

    // The factor for a screen of `pixels`; 1 for an empty screen or a bad authored value.
    float ComputeScaleFactor(Vector2 pixels) const;

private:
    ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
    float m_referencePixelsPerUnit = 100.0f;
};

}  // namespace engine
