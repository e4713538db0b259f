#pragma once
#include <memory>
#include <string>

#include "platform/ui/FontStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HorizontalWrapMode.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Font;
class Texture2D;

// A label: text drawn with SDL_ttf in the element's rectangle at `fontSize` UI units (rendered at
// the element's screen scale, so it stays sharp), wrapped to the rectangle's width unless it
// overflows, the block placed by `alignment`. Best fit picks the largest whole size from the
// minimum to the maximum at which the text fits the rectangle (the minimum when none does). Rich
// text understands <b>, <i>, <color=...> and <size=N>. The rendered texture is kept until
// something that changes the picture (text, size, font, style, width, scale) changes.
class Text : public Graphic {
public:
    static void Reflect(TypeInfo<Text>& t);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return m_font; }
    // Null: the default font.
    void SetFont(std::shared_ptr<Font> font) { m_font = std::move(font); }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    FontStyle GetFontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style) { m_fontStyle = style; }
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    float GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool GetSupportRichText() const { return m_supportRichText; }
    void SetSupportRichText(bool rich) { m_supportRichText = rich; }
    bool GetResizeTextForBestFit() const { return m_resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool bestFit) { m_resizeTextForBestFit = bestFit; }
    int GetResizeTextMinSize() const { return m_resizeTextMinSize; }
    void SetResizeTextMinSize(int size) { m_resizeTextMinSize = size; }
    int GetResizeTextMaxSize() const { return m_resizeTextMaxSize; }
    void SetResizeTextMaxSize(int size) { m_resizeTextMaxSize = size; }
    HorizontalWrapMode GetHorizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { m_horizontalOverflow = mode; }

    // What the last draw rendered: the texture (null before any), the size it used (after best
    // fit) and the texture's size in UI units.
    const Texture2D* GetRenderedTexture() const { return m_texture.get(); }
    int GetRenderedFontSize() const { return m_renderedFontSize; }
    Vector2 GetRenderedSize() const { return m_renderedSize; }

    void Populate(std::vector<UiQuad>& out, float alpha) override;

private:
    // Everything the picture depends on; a draw with an equal key reuses the texture.
    struct RenderKey {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        bool rich = false;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        int wrapWidth = 0;  // pixels; -1 without wrapping
        int fitHeight = 0;  // pixels; only with best fit
        float pixelsPerUnit = 0.0f;
        bool baked = false;
        Color baseColor;
        bool operator==(const RenderKey&) const = default;
    };
    // Renders when the key changed; false when there is nothing to draw.
    bool EnsureRendered(const Rect& rect, float pixelsPerUnit);

    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    bool m_supportRichText = true;
    bool m_resizeTextForBestFit = false;
    int m_resizeTextMinSize = 10;
    int m_resizeTextMaxSize = 40;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;

    std::shared_ptr<Texture2D> m_texture;
    bool m_hasKey = false;
    bool m_hasPicture = false;
    RenderKey m_key;
    int m_renderedFontSize = 0;
    Vector2 m_renderedSize;
    std::vector<LocalQuad> m_scratch;
};

}  // namespace engine
