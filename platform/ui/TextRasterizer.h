#pragma once
#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/FontStyle.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Font;
class Texture2D;

// Lays a text out in lines (breaking between words to a width, at newlines) and draws it with
// SDL_ttf into an RGBA texture as large as the block of lines, each line aligned in the block by
// the horizontal part of the alignment. Without baked colours the glyphs are white (the caller
// tints them); with them, tagged runs take their tag's colour and the rest `baseColor`.
class TextRasterizer {
public:
    struct Settings {
        std::string text;
        std::shared_ptr<Font> font;  // null (or one that will not open): FontLibrary's default font
        float fontSize = 14.0f;      // in UI units
        float pixelsPerUnit = 1.0f;  // screen pixels per UI unit
        FontStyle style = FontStyle::Normal;
        bool richText = true;
        float wrapWidth = 0.0f;  // in pixels; 0 or less: lines break only at newlines
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1.0f;
        bool bakeColors = false;
        Color baseColor = Color::white;
    };

    // The block's size in pixels; (0, 0) when there is nothing to draw or no usable font.
    static Vector2 Measure(const Settings& settings);
    // Draws the block into `texture`, resizing it; false (texture untouched) when there is
    // nothing to draw or no usable font.
    static bool Render(const Settings& settings, Texture2D& texture);
    // Whether the text has colour tags that only baked colours can show.
    static bool HasColorTags(const std::string& text, bool richText);
};

}  // namespace engine
