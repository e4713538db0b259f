/*
 * Shows a string in the world by rasterizing it to a texture and drawing that on a quad. Setters
 * that affect the picture or its size mark it dirty, and the next Collect has the font cache make
 * a new texture and lays out the quad again. Colour is applied as a tint at draw time, so changing
 * it costs no rasterizing. Bounds are withheld while a rebuild is pending.
 */
#include "platform/render/WorldText.h"

#include "platform/engine/Error.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/FontCache.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace engine {

void WorldText::Reflect(TypeInfo<WorldText>& t) {
    t.Inherit<RendererComponent>()
        .Field("m_text", &WorldText::m_text)
        .Field("m_fontSize", &WorldText::m_fontSize)
        .Field("m_color", &WorldText::m_color)
        .Field("m_alignment", &WorldText::m_alignment)
        .Field("m_supportRichText", &WorldText::m_supportRichText)
        .Field("m_pixelsPerUnit", &WorldText::m_pixelsPerUnit)
        .Field("m_fontPath", &WorldText::m_fontPath);
}

void WorldText::SetText(std::string text) {
    // Setting the same text again keeps the current texture, so callers may do so each frame
    // without a rebuild.
    if (text == m_text) return;
    m_text = std::move(text);
    m_dirty = true;
}

void WorldText::SetFontSize(int size) {
    if (size <= 0) throw Error("a font size is positive");
    m_fontSize = size;
    m_dirty = true;
}

void WorldText::SetAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    m_dirty = true;
}

void WorldText::SetSupportRichText(bool richText) {
    m_supportRichText = richText;
    m_dirty = true;
}

void WorldText::SetPixelsPerUnit(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f)) throw Error("pixels per unit is positive");
    m_pixelsPerUnit = pixelsPerUnit;
    m_dirty = true;
}

// Drops each stretch from '<' to the next '>' that has something inside and no second '<' between
// them; the tag's name is not looked at. "<b>Hi</b>" becomes "Hi", "<>" stays, and "a <b <i>x"
// becomes "a <b x".
std::string WorldText::StripTags(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i);
            // Only well-formed tags go: "a < b" stays as written.
            if (close != std::string::npos && close > i + 1 && text.find('<', i + 1) > close) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Measures the last rasterized texture, so after a text change the old size is reported until the
// next Collect. A 250 pixel wide texture at 100 pixels per unit is 2.5 units wide.
float WorldText::GetPreferredWidth() const {
    return m_texture ? static_cast<float>(m_texture->GetWidth()) / m_pixelsPerUnit : 0.0f;
}

float WorldText::GetPreferredHeight() const {
    return m_texture ? static_cast<float>(m_texture->GetHeight()) / m_pixelsPerUnit : 0.0f;
}

void WorldText::Rebuild() {
    // Cleared up front, so a text that yields no texture is not rasterized again on each Collect,
    // but waits for the next setter.
    m_dirty = false;
    const std::string shown = m_supportRichText ? StripTags(m_text) : m_text;
    m_texture = GetWorld()->Service<FontCache>().Rasterize(
        shown, m_fontSize, m_alignment, m_fontPath.empty() ? FontCache::DEFAULT_FONT : m_fontPath);
    // An earlier quad may remain here, but Collect and GetWorldBounds also test the texture and so
    // ignore it.
    if (!m_texture) return;
    if (!m_quad) m_quad = std::make_shared<Mesh>();
    const float w = GetPreferredWidth(), h = GetPreferredHeight();
    // The fractions place the anchor at the object's origin: UpperLeft gives 0 and 1, so x0 is 0,
    // y0 is -h and the text hangs below and to the right of it.
    const float x0 = -HorizontalFraction(m_alignment) * w, y0 = -VerticalFraction(m_alignment) * h;
    m_quad->Clear();
    m_quad->SetName("Text:" + GetName());
    m_quad->SetVertices({{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}});
    m_quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m_quad->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    m_quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
}

bool WorldText::GetWorldBounds(Bounds& out) const {
    if (m_dirty || !m_quad || !m_texture) return false;
    out = m_quad->GetBounds().Transformed(GetTransform()->GetLocalToWorldMatrix());
    return true;
}

void WorldText::Collect(DrawCollector& out, const CameraView&) {
    if (m_dirty) Rebuild();
    if (!m_texture || !m_quad) return;
    const Material* material = GetSharedMaterial().get();
    if (!material) material = GetWorld()->Service<RenderSystem>().DefaultMaterial().get();
    static const int MAIN_TEX = Shader::PropertyToID(Material::MAIN_TEXTURE);
    static const int MAIN_COLOR = Shader::PropertyToID(Material::MAIN_COLOR);
    // The copy comes first, so the text's texture and tint win over block values with the same
    // ids.
    m_values = BlockValues() ? *BlockValues() : PropertySheet();
    m_values.SetTexture(MAIN_TEX, m_texture);
    const Color tint = material->GetColor(MAIN_COLOR) * m_color;
    m_values.SetVector(MAIN_COLOR, Vector4(tint.r, tint.g, tint.b, tint.a));
    out.Add(*m_quad, 0, *material, GetTransform()->GetLocalToWorldMatrix(), &m_values,
            GetGameObject()->GetLayer());
}

}  // namespace engine
