/*
 * Turns a sprite, or a plain coloured rectangle when there is none, into quads. Populate takes the
 * element's rectangle and the sprite's part of the texture, lets ImageGeometry build local quads
 * for the image type, and passes them to Emit for colour and screen position. Borders and the
 * native size share one conversion from sprite pixels to UI units.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/engine/TypeInfo.h"
#include "platform/math/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::Reflect(TypeInfo<Image>& t) {
    t.Inherit<Graphic>()
        .Field("m_sprite", &Image::m_sprite)
        .Field("m_type", &Image::m_type)
        .Field("m_preserveAspect", &Image::m_preserveAspect)
        .Field("m_fillCenter", &Image::m_fillCenter)
        .Field("m_fillMethod", &Image::m_fillMethod)
        .Field("m_fillAmount", &Image::m_fillAmount)
        .Field("m_fillClockwise", &Image::m_fillClockwise)
        .Field("m_fillOrigin", &Image::m_fillOrigin)
        .Field("m_pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier);
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

float Image::UnitsPerSpritePixel() const {
    // A sprite of 200 pixels per unit against a reference of 100 has 2 pixels to a UI unit, so
    // each pixel is 0.5 units. Without a scaler the reference stays 100.
    float referencePixelsPerUnit = 100.0f;
    if (Canvas* canvas = GetCanvas()) {
        if (auto* scaler = canvas->GetRootCanvas()->GetComponent<CanvasScaler>()) {
            referencePixelsPerUnit = scaler->GetReferencePixelsPerUnit();
        }
    }
    const float spritePixelsPerUnit = m_sprite ? m_sprite->GetPixelsPerUnit() : 100.0f;
    const float pixelsPerUnit = spritePixelsPerUnit / referencePixelsPerUnit * m_pixelsPerUnitMultiplier;
    // A zero, negative or non-finite density falls back to 1 rather than giving a useless scale.
    return pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit) ? 1.0f / pixelsPerUnit : 1.0f;
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    RectTransform& rect = GetRectTransform();
    const float units = UnitsPerSpritePixel();
    // Brings the anchors together first, so that the size delta alone sets the size instead of
    // adding to a stretch between them.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(m_sprite->GetRect().size() * units);
}

void Image::Populate(std::vector<UiQuad>& out, float alpha) {
    const RectTransform* transform = FindRectTransform();
    if (!transform) return;
    Rect rect = transform->GetRect();
    const Texture2D* texture = m_sprite ? m_sprite->GetTexture().get() : nullptr;
    const Rect uv = m_sprite ? m_sprite->GetUVRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    // Only these two types keep the sprite's proportions; a sliced image fills the whole
    // rectangle.
    if (m_preserveAspect && m_sprite && (m_type == ImageType::Simple || m_type == ImageType::Filled)) {
        rect = ImageGeometry::PreserveAspect(rect, m_sprite->GetRect().size(), transform->GetPivot());
    }
    // The buffer is a member so its memory is reused between calls, and must be emptied or the
    // last call's quads would be drawn again.
    m_scratch.clear();
    switch (m_type) {
        case ImageType::Sliced: {
            const Vector4 border = m_sprite ? m_sprite->GetBorder() : Vector4();
            // Without a texture there is no size to divide the borders by, and without borders
            // there is nothing to slice, so one stretched quad is enough.
            if (!texture || border.x + border.y + border.z + border.w <= 0.0f) {
                ImageGeometry::Simple(rect, uv, m_scratch);
                break;
            }
            const float units = UnitsPerSpritePixel();
            const float width = static_cast<float>(texture->GetWidth());
            const float height = static_cast<float>(texture->GetHeight());
            // The borders go in twice, as UI units for the positions and as fractions of the
            // texture for the uvs: 16 pixels of a 64-pixel texture at 0.5 units per pixel are 8
            // units and 0.25.
            ImageGeometry::Sliced(
                rect, uv, border * units,
                Vector4(border.x / width, border.y / height, border.z / width, border.w / height),
                m_fillCenter, m_scratch);
            break;
        }
        case ImageType::Filled:
            ImageGeometry::Filled(rect, uv, m_fillMethod, m_fillAmount, m_fillOrigin, m_fillClockwise,
                                  m_scratch);
            break;
        case ImageType::Simple:
        case ImageType::Tiled:
            ImageGeometry::Simple(rect, uv, m_scratch);
            break;
    }
    Emit(m_scratch, DrawColor(alpha), texture, out);
}

}  // namespace engine
