#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct _TTF_Font;

namespace engine {

class Font;

// The process's SDL_ttf: initialised once, fonts opened once per font, pixel size and style and
// kept for the rest of the run (fonts never change, so every world shares them). Main thread.
class FontLibrary {
public:
    // TTF_STYLE_* bits.
    static constexpr int STYLE_BOLD = 1;
    static constexpr int STYLE_ITALIC = 2;
    // The font texts use unless they name one: $RH_UI_FONT, else DejaVu Sans.
    static constexpr const char* DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static FontLibrary& Instance();

    // The default font (null, with an error logged once, when it cannot be read).
    std::shared_ptr<Font> DefaultFont();
    // Replaces the default font's file (a setting of the app); the next DefaultFont reads it.
    void SetDefaultFontPath(std::string path);
    // `font` opened at `pixelSize` (clamped to 1..1024) with `style`; null when SDL_ttf cannot
    // use it (logged once per font).
    _TTF_Font* Get(const std::shared_ptr<Font>& font, int pixelSize, int style);

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    FontLibrary();
    ~FontLibrary();

    struct Entry {
        std::shared_ptr<Font> font;  // keeps the bytes SDL_ttf reads from alive
        int pixelSize = 0;
        int style = 0;
        _TTF_Font* handle = nullptr;
    };
    std::mutex m_mutex;
    bool m_ready = false;
    std::string m_defaultPath;
    std::shared_ptr<Font> m_default;
    bool m_defaultFailed = false;
    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<Font>> m_failed;
};

}  // namespace engine
