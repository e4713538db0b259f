/*
 * Lays text out in pixel units and composes it into a bitmap on the CPU. LayOut does the work
 * shared by Measure and Render: it picks fonts, splits the text into styled runs, has Tokenize
 * measure the pieces, fills lines and sums their heights. Because both entry points go through it,
 * a measured block matches what is drawn from the same settings. Render then blends each piece
 * onto a canvas with the top row first and flips the rows before filling the texture.
 */
#include "platform/ui/TextRasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RichText.h"

namespace engine {

namespace {
// A piece of text in one font, with `x` counted from the start of its line. `run` indexes
// Block::runs, where Render looks up the colour.
struct Item {
    std::string text;
    TTF_Font* font = nullptr;
    size_t run = 0;
    int x = 0;
};

// `ascent` is the largest among the line's fonts and sets the baseline that its items share.
struct Line {
    std::vector<Item> items;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

// `hasGlyphs` is set once a word is placed. Text of only spaces or newlines still has lines and a
// height, but counts as nothing to draw.
struct Block {
    std::vector<RichText::Run> runs;
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    bool hasGlyphs = false;
};

enum class TokenKind { Word, Space, Newline };

struct Token {
    TokenKind kind;
    std::string text;
    size_t run;
    TTF_Font* font;
    int width = 0;
};

// At least 1, also for a scale that is not finite; 14 units at 1.5 give 21 pixels.
int PixelSize(float units, float pixelsPerUnit) {
    const float px = units * pixelsPerUnit;
    return std::isfinite(px) ? std::max(1, static_cast<int>(std::lround(px))) : 1;
}

// Tags add to the label's style and cannot take from it: an italic run in a bold label gets both
// bits.
int StyleBits(FontStyle style, bool bold, bool italic) {
    int bits = 0;
    if (bold || style == FontStyle::Bold || style == FontStyle::BoldAndItalic)
        bits |= FontLibrary::STYLE_BOLD;
    if (italic || style == FontStyle::Italic || style == FontStyle::BoldAndItalic) {
        bits |= FontLibrary::STYLE_ITALIC;
    }
    return bits;
}

// Cuts one run into words, stretches of blanks and single newlines, each measured in the run's
// font. "a  b" gives a word, one token of two spaces, and a word.
void Tokenize(const std::string& text, size_t run, TTF_Font* font, std::vector<Token>& out) {
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            out.push_back({TokenKind::Newline, "", run, font});
            ++i;
            continue;
        }
        const bool space = c == ' ' || c == '\t';
        size_t j = i;
        while (j < text.size() && text[j] != '\n' && ((text[j] == ' ' || text[j] == '\t') == space)) ++j;
        Token token{space ? TokenKind::Space : TokenKind::Word, text.substr(i, j - i), run, font};
        // A tab is measured and kept as one space.
        if (space) std::replace(token.text.begin(), token.text.end(), '\t', ' ');
        int height = 0;
        // A piece that cannot be measured stays in the layout with width 0.
        if (TTF_SizeUTF8(font, token.text.c_str(), &token.width, &height) != 0) token.width = 0;
        out.push_back(std::move(token));
        i = j;
    }
}

// The lines of `settings`; false when no font can be used.
bool LayOut(const TextRasterizer::Settings& settings, Block& block) {
    FontLibrary& library = FontLibrary::Instance();
    std::shared_ptr<Font> font = settings.font ? settings.font : library.DefaultFont();
    const int basePixels = PixelSize(settings.fontSize, settings.pixelsPerUnit);
    const int baseStyle = StyleBits(settings.style, false, false);
    TTF_Font* baseFont = library.Get(font, basePixels, baseStyle);
    if (!baseFont && settings.font) {
        // A font file that will not open (logged once) falls back to the default font.
        font = library.DefaultFont();
        baseFont = library.Get(font, basePixels, baseStyle);
    }
    if (!baseFont) return false;
    block.runs = RichText::Parse(settings.text, settings.richText);
    std::vector<Token> tokens;
    for (size_t r = 0; r < block.runs.size(); ++r) {
        const RichText::Run& run = block.runs[r];
        // A run without a positive size of its own uses the label's size.
        const int pixels = run.size > 0.0f ? PixelSize(run.size, settings.pixelsPerUnit) : basePixels;
        TTF_Font* runFont = library.Get(font, pixels, StyleBits(settings.style, run.bold, run.italic));
        // If the run's size or style yields no font, the base font stands in, so the tokens always
        // have one to measure with.
        Tokenize(run.text, r, runFont ? runFont : baseFont, tokens);
    }
    const bool wrap = settings.wrapWidth > 0.0f;
    Line line;
    bool lineFromWrap = false;
    // Points into `tokens`, which must not grow from here on. Spaces wait here until a word
    // follows, so those at the end of a line add no width and do not push right-aligned text
    // inwards.
    std::vector<const Token*> pending;
    int pendingWidth = 0;
    auto finish = [&] {
        block.lines.push_back(std::move(line));
        line = Line();
        pending.clear();
        pendingWidth = 0;
    };
    for (const Token& token : tokens) {
        switch (token.kind) {
            case TokenKind::Newline:
                finish();
                lineFromWrap = false;
                break;
            case TokenKind::Space:
                pending.push_back(&token);
                pendingWidth += token.width;
                break;
            case TokenKind::Word: {
                // The half pixel is tolerance. With a wrap width of 100, a line of 60, spaces of 5
                // and a word of 40 make 105 and break; a word of 35 makes 100 and stays.
                const bool overflows =
                    static_cast<float>(line.width + pendingWidth + token.width) > settings.wrapWidth + 0.5f;
                // A word wider than the limit is not split: on an empty line it is placed anyway,
                // since breaking again would not help.
                if (wrap && !line.items.empty() && overflows) {
                    finish();
                    lineFromWrap = true;
                }
                // Spaces that start a line broken by wrapping are dropped; others are kept.
                if (!(lineFromWrap && line.items.empty())) {
                    for (const Token* space : pending) {
                        line.items.push_back({space->text, space->font, space->run, line.width});
                        line.width += space->width;
                    }
                }
                pending.clear();
                pendingWidth = 0;
                line.items.push_back({token.text, token.font, token.run, line.width});
                line.width += token.width;
                block.hasGlyphs = true;
                break;
            }
        }
    }
    // The last line has no newline to close it, so "a" followed by a newline makes two lines and
    // an empty text makes one.
    block.lines.push_back(std::move(line));
    // A spacing that is zero, negative or not finite counts as 1.
    const float spacing =
        std::isfinite(settings.lineSpacing) && settings.lineSpacing > 0.0f ? settings.lineSpacing : 1.0f;
    for (Line& l : block.lines) {
        int ascent = 0, skip = 0;
        // An empty line has no items to take a height from; the base font's metrics keep the gap
        // between paragraphs.
        if (l.items.empty()) {
            ascent = TTF_FontAscent(baseFont);
            skip = TTF_FontLineSkip(baseFont);
        }
        for (const Item& item : l.items) {
            ascent = std::max(ascent, TTF_FontAscent(item.font));
            skip = std::max(skip, TTF_FontLineSkip(item.font));
        }
        l.ascent = ascent;
        // The largest line skip times the spacing, so 20 at 1.5 gives 30. The minimum of 1 keeps
        // each line advancing downwards.
        l.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(skip) * spacing)));
        block.width = std::max(block.width, l.width);
        block.height += l.height;
    }
    return true;
}

// Clamps before scaling, so values outside 0 to 1 cannot wrap around in the byte; 0.5 becomes 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(value) * 255.0f));
}

// Draws `surface` (RGBA bytes) over `canvas` at (x, y), top-left origin, straight alpha.
void BlendOver(const SDL_Surface* surface, int x, int y, std::vector<Uint8>& canvas, int width, int height) {
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row) {
        const int ty = y + row;
        // Rows and columns outside the canvas are skipped; writing them would run past the buffer
        // or into a neighbouring row.
        if (ty < 0 || ty >= height) continue;
        for (int column = 0; column < surface->w; ++column) {
            const int tx = x + column;
            if (tx < 0 || tx >= width) continue;
            // Steps by `pitch`, because SDL may pad rows beyond width times 4.
            const Uint8* s = pixels + row * surface->pitch + column * 4;
            const float sa = s[3] / 255.0f;
            // Besides saving work, this keeps `oa` above zero for the division below.
            if (sa <= 0.0f) continue;
            Uint8* d = canvas.data() +
                       (static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx)) * 4;
            const float da = d[3] / 255.0f;
            // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75. Dividing the colour by
            // that sum returns it to straight alpha: white over black comes out as 0.5 / 0.75,
            // about 0.67.
            const float oa = sa + da * (1.0f - sa);
            for (int k = 0; k < 3; ++k) {
                const float c = (s[k] / 255.0f * sa + d[k] / 255.0f * da * (1.0f - sa)) / oa;
                d[k] = Channel(c);
            }
            d[3] = Channel(oa);
        }
    }
}
}  // namespace

Vector2 TextRasterizer::Measure(const Settings& settings) {
    Block block;
    if (!LayOut(settings, block) || !block.hasGlyphs) return {};
    return {static_cast<float>(block.width), static_cast<float>(block.height)};
}

bool TextRasterizer::HasColorTags(const std::string& text, bool richText) {
    // With rich text off, tags are not looked for, so the parse can be skipped.
    if (!richText) return false;
    for (const RichText::Run& run : RichText::Parse(text, true)) {
        if (run.hasColor) return true;
    }
    return false;
}

bool TextRasterizer::Render(const Settings& settings, Texture2D& texture) {
    Block block;
    if (!LayOut(settings, block) || !block.hasGlyphs) return false;
    const int width = std::max(1, block.width);
    const int height = std::max(1, block.height);
    // Starts fully transparent, with the top row first.
    std::vector<Uint8> canvas(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    const float align = AnchorFraction(settings.alignment).x;
    // The base colour is baked opaque, while a tag's colour keeps its own alpha.
    const Color base = settings.baseColor.WithAlpha(1.0f);
    int top = 0;
    for (const Line& line : block.lines) {
        // In a block 200 wide, a line of 150 starts at 25 when centred and at 50 when
        // right-aligned.
        const int offset = static_cast<int>(std::lround(static_cast<float>(width - line.width) * align));
        for (const Item& item : line.items) {
            // Blanks have no ink, and layout already counted their width in the following items'
            // `x`.
            if (item.text.find_first_not_of(' ') == std::string::npos) continue;
            const RichText::Run& run = block.runs[item.run];
            const Color color = !settings.bakeColors ? Color::white : run.hasColor ? run.color : base;
            const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(item.font, item.text.c_str(), ink);
            // A piece that fails to render or convert is left out and the rest is still drawn.
            if (!glyphs) continue;
            // BlendOver reads bytes in the order R, G, B, A, which this format gives on either
            // byte order.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (!rgba) continue;
            // SDL requires the lock before the pixels of some surfaces may be read.
            if (SDL_LockSurface(rgba) == 0) {
                // Lowers smaller fonts to the shared baseline: a line ascent of 20 and an item
                // ascent of 12 move the item down by 8.
                BlendOver(rgba, offset + item.x, top + line.ascent - TTF_FontAscent(item.font), canvas, width,
                          height);
                SDL_UnlockSurface(rgba);
            }
            SDL_FreeSurface(rgba);
        }
        top += line.height;
    }
    // Textures keep the bottom row first.
    std::vector<Uint8> flipped(canvas.size());
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::copy_n(canvas.data() + static_cast<size_t>(row) * rowBytes, rowBytes,
                    flipped.data() + static_cast<size_t>(height - 1 - row) * rowBytes);
    }
    // Storage is replaced only when the size differs, so a change of text at the same size reuses
    // it.
    if (texture.GetWidth() != width || texture.GetHeight() != height) texture.Reinitialize(width, height);
    texture.LoadRawTextureData(flipped.data(), flipped.size());
    texture.Apply();
    return true;
}

}  // namespace engine
