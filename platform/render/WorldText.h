#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/TextAlignment.h"

namespace engine {

class Mesh;
class Texture2D;

// Text in the world (gate counters, zone numbers, a "full" sign): the same text, font size, colour,
// alignment and rich-text flag as the UI label, drawn on a quad in the object's XY plane seen from
// -z. A glyph of font size `pixelsPerUnit` is one world unit tall. With rich text on, tags such as
// <b> or <color=#ff0000> are left out of the picture (their styling is not drawn).
class WorldText : public RendererComponent {
public:
    static void Reflect(TypeInfo<WorldText>& t);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAlignment GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment);
    bool GetSupportRichText() const { return m_supportRichText; }
    void SetSupportRichText(bool richText);
    float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit);
    // The drawn text's size in world units (0 before it was first drawn or when empty).
    float GetPreferredWidth() const;
    float GetPreferredHeight() const;

    // The text as drawn: tags removed when rich text is on.
    static std::string StripTags(const std::string& text);

    bool GetWorldBounds(Bounds& out) const override;
    void Collect(DrawCollector& out, const CameraView& camera) override;

private:
    void Rebuild();

    std::string m_text;
    int m_fontSize = 32;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment m_alignment = TextAlignment::MiddleCenter;
    bool m_supportRichText = true;
    float m_pixelsPerUnit = 100.0f;
    std::string m_fontPath;
    std::shared_ptr<Texture2D> m_texture;
    std::shared_ptr<Mesh> m_quad;
    bool m_dirty = true;
    PropertySheet m_values;
};

}  // namespace engine
