#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/ImageType.h"

namespace engine {

class Sprite;

// A sprite (or, without one, the plain colour) drawn in the element's rectangle: stretched,
// nine-sliced, or partly filled (linear or radial) by `fillAmount`.
class Image : public Graphic {
public:
    static void Reflect(TypeInfo<Image>& t);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    ImageType GetType() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    bool GetPreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve) { m_preserveAspect = preserve; }
    bool GetFillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float GetFillAmount() const { return m_fillAmount; }
    // Clamped into [0, 1] (a non-number reads as 0).
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    int GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    // Sizes the rectangle to the sprite's pixels (in canvas units of the reference density).
    void SetNativeSize();

    void Populate(std::vector<UiQuad>& out, float alpha) override;

private:
    // UI units per sprite pixel for borders and the native size.
    float UnitsPerSpritePixel() const;

    std::shared_ptr<Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    float m_fillAmount = 1.0f;
    bool m_fillClockwise = true;
    int m_fillOrigin = 0;
    float m_pixelsPerUnitMultiplier = 1.0f;
    std::vector<LocalQuad> m_scratch;
};

}  // namespace engine
