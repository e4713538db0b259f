/*
 * Keeps a label's text as a cached texture and places it as a textured quad. On each draw Populate
 * derives the pixel scale, has EnsureRendered bring the texture up to date, then aligns, colours
 * and snaps the quad. EnsureRendered calls TextRasterizer to draw only when the new key differs
 * from the stored one. Rasterizing works in pixels, while m_renderedSize and the placement are in
 * UI units.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextRasterizer.h"

namespace engine {

void Text::Reflect(TypeInfo<Text>& t) {
    t.Inherit<Graphic>()
        .Field("m_text", &Text::m_text)
        .Field("m_font", &Text::m_font)
        .Field("m_fontSize", &Text::m_fontSize)
        .Field("m_fontStyle", &Text::m_fontStyle)
        .Field("m_alignment", &Text::m_alignment)
        .Field("m_lineSpacing", &Text::m_lineSpacing)
        .Field("m_supportRichText", &Text::m_supportRichText)
        .Field("m_resizeTextForBestFit", &Text::m_resizeTextForBestFit)
        .Field("m_resizeTextMinSize", &Text::m_resizeTextMinSize)
        .Field("m_resizeTextMaxSize", &Text::m_resizeTextMaxSize)
        .Field("m_horizontalOverflow", &Text::m_horizontalOverflow)
        .Method("SetText", &Text::SetText);
}

bool Text::EnsureRendered(const Rect& rect, float pixelsPerUnit) {
    RenderKey key;
    key.text = m_text;
    key.font = m_font.get();
    key.fontSize = m_fontSize;
    key.style = m_fontStyle;
    key.alignment = m_alignment;
    key.lineSpacing = m_lineSpacing;
    key.rich = m_supportRichText;
    key.bestFit = m_resizeTextForBestFit;
    // Zero without best fit, so changing unused limits does not force a new render.
    key.minSize = key.bestFit ? m_resizeTextMinSize : 0;
    key.maxSize = key.bestFit ? m_resizeTextMaxSize : 0;
    // Whole pixels, so tiny resizes reuse the texture: 100.2 units at scale 2 give 200.4, stored
    // as 200.
    key.wrapWidth = m_horizontalOverflow == HorizontalWrapMode::Wrap
                        ? static_cast<int>(std::lround(std::max(rect.width, 0.0f) * pixelsPerUnit))
                        : -1;
    key.fitHeight =
        key.bestFit ? static_cast<int>(std::lround(std::max(rect.height, 0.0f) * pixelsPerUnit)) : 0;
    // Four decimals absorb float noise in the scale: 1.00003 is stored as 1.0.
    key.pixelsPerUnit = std::round(pixelsPerUnit * 10000.0f) / 10000.0f;
    // Colour tags are baked into the pixels, so only then does the colour change the picture.
    const bool sameText = m_hasKey && m_key.text == key.text && m_key.rich == key.rich;
    // The tags are parsed again only when the text or the rich flag changed.
    key.baked = sameText ? m_key.baked : TextRasterizer::HasColorTags(key.text, key.rich);
    // Alpha is left out because Populate applies it to the quad, so a fade needs no new render.
    key.baseColor = key.baked ? m_color.WithAlpha(1.0f) : Color();
    // A failed result is remembered too, so a label with nothing to draw is not laid out again on
    // each draw.
    if (m_hasKey && key == m_key) return m_hasPicture;
    m_key = key;
    m_hasKey = true;

    TextRasterizer::Settings settings;
    settings.text = m_text;
    settings.font = m_font;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.style = m_fontStyle;
    settings.richText = m_supportRichText;
    // The rasterizer reads 0 as no wrapping, so a rectangle without width wraps at 1 pixel
    // instead.
    settings.wrapWidth = key.wrapWidth >= 0 ? static_cast<float>(std::max(key.wrapWidth, 1)) : 0.0f;
    settings.alignment = m_alignment;
    settings.lineSpacing = m_lineSpacing;
    settings.bakeColors = key.baked;
    settings.baseColor = m_color;
    int size = m_fontSize;
    if (m_resizeTextForBestFit) {
        // A minimum above the maximum collapses to the maximum: 40 and 10 give low 10 and high 10.
        int low = std::max(1, std::min(m_resizeTextMinSize, m_resizeTextMaxSize));
        int high = std::max(low, m_resizeTextMaxSize);
        const float roomWidth = std::max(rect.width, 0.0f) * pixelsPerUnit + 0.5f;
        const float roomHeight = static_cast<float>(key.fitHeight) + 0.5f;
        auto fits = [&](int candidate) {
            settings.fontSize = static_cast<float>(candidate);
            const Vector2 measured = TextRasterizer::Measure(settings);
            return measured.x <= roomWidth && measured.y <= roomHeight;
        };
        // Binary search that keeps the last size that fitted, or the minimum if none did. For 10
        // to 40 it tries 25; if that fits, 33; if that fails, 29. It relies on larger sizes not
        // fitting once a smaller one fails.
        size = low;
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (fits(middle)) {
                size = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    m_hasPicture = false;
    if (size < 1) return false;
    // Must follow the search, since `fits` leaves the last candidate tried in the settings, not
    // the chosen one.
    settings.fontSize = static_cast<float>(size);
    if (!m_texture) {
        m_texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        m_texture->SetName("Text");
        m_texture->SetWrapMode(TextureWrapMode::Clamp);
    }
    m_hasPicture = TextRasterizer::Render(settings, *m_texture);
    if (m_hasPicture) {
        m_renderedFontSize = size;
        m_renderedSize =
            Vector2(static_cast<float>(m_texture->GetWidth()), static_cast<float>(m_texture->GetHeight())) /
            pixelsPerUnit;
    }
    return m_hasPicture;
}

void Text::Populate(std::vector<UiQuad>& out, float alpha) {
    const RectTransform* transform = FindRectTransform();
    if (!transform) return;
    const Vector3 scale = GetTransform()->GetLossyScale();
    const float pixelsPerUnit = std::fabs(scale.y);
    // Written as a negation so that NaN is rejected too; a zero scale would otherwise reach the
    // division by pixelsPerUnit.
    if (!(pixelsPerUnit > 1e-4f) || !std::isfinite(pixelsPerUnit)) return;
    const Rect rect = transform->GetRect();
    if (!EnsureRendered(rect, pixelsPerUnit)) return;
    const Vector2 anchor = AnchorFraction(m_alignment);
    const Vector2 size = m_renderedSize;
    // The free space may be negative: a 140 wide text centred in a 100 wide rectangle starts at
    // -20 and spills equally on both sides.
    const Rect placed(rect.x + (rect.width - size.x) * anchor.x, rect.y + (rect.height - size.y) * anchor.y,
                      size.x, size.y);
    m_scratch.clear();
    ImageGeometry::Simple(placed, Rect(0.0f, 0.0f, 1.0f, 1.0f), m_scratch);
    Color color = DrawColor(alpha);
    // The label's own colour is already in the pixels, so only the tint and the final alpha are
    // applied.
    if (m_key.baked) {
        const Color tint = GetTint();
        color = Color(tint.r, tint.g, tint.b, color.a);
    }
    // `out` may already hold quads, and only those added here may be shifted.
    const size_t first = out.size();
    Emit(m_scratch, color, m_texture.get(), out);
    // Whole pixels keep the glyphs sharp.
    for (size_t i = first; i < out.size(); ++i) {
        const Vector2 corner = out[i].corners[0];
        // One shift for all corners moves the quad without stretching it; a corner at 10.3 moves
        // by -0.3.
        const Vector2 shift(std::round(corner.x) - corner.x, std::round(corner.y) - corner.y);
        for (Vector2& c : out[i].corners) c += shift;
    }
}

}  // namespace engine
