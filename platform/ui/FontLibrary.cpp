/*
 * Opens fonts through SDL_ttf on demand and caches the handles by font, pixel size and style. Get
 * searches the opened entries, then the fonts that failed, and only then opens a new handle.
 * DefaultFont reads its file on first use and remembers a failure, so a bad file is neither reread
 * nor logged again until the path changes. One mutex guards both caches and the default font's
 * state.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Error.h"
#include "platform/engine/Log.h"
#include "platform/ui/Font.h"

namespace engine {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    const char* setting = std::getenv("RH_UI_FONT");
    m_defaultPath = setting && *setting ? setting : DEFAULT_FONT_PATH;
    // Counted by SDL_ttf: other users (the world-space text) init and quit on their own.
    if (TTF_Init() != 0) {
        Log::Error(std::string("SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    m_ready = true;
}

FontLibrary::~FontLibrary() {
    // Handles must be closed while SDL_ttf still runs and before the entries let go of the bytes
    // behind them.
    for (Entry& entry : m_entries) TTF_CloseFont(entry.handle);
    m_entries.clear();
    if (m_ready) TTF_Quit();
}

void FontLibrary::SetDefaultFontPath(std::string path) {
    std::lock_guard lock(m_mutex);
    m_defaultPath = std::move(path);
    // Handles already opened from the earlier default stay valid, since their entries hold that
    // font.
    m_default.reset();
    m_defaultFailed = false;
}

std::shared_ptr<Font> FontLibrary::DefaultFont() {
    std::lock_guard lock(m_mutex);
    if (!m_default && !m_defaultFailed) {
        try {
            m_default = Font::FromFile(m_defaultPath);
        } catch (const Error& e) {
            m_defaultFailed = true;
            Log::Error(std::string("no default UI font: ") + e.what());
        }
    }
    return m_default;
}

TTF_Font* FontLibrary::Get(const std::shared_ptr<Font>& font, int pixelSize, int style) {
    if (!font || !m_ready) return nullptr;
    // Clamping before the lookup makes sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    std::lock_guard lock(m_mutex);
    for (const Entry& entry : m_entries) {
        if (entry.font == font && entry.pixelSize == pixelSize && entry.style == style) return entry.handle;
    }
    // A failure at one size rules the font out for other sizes not yet opened.
    for (const auto& failed : m_failed) {
        if (failed == font) return nullptr;
    }
    const std::vector<std::uint8_t>& bytes = font->Bytes();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* handle = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
    if (!handle) {
        Log::Error("font '" + font->GetName() + "' cannot be opened: " + TTF_GetError());
        m_failed.push_back(font);
        return nullptr;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & STYLE_BOLD) ttfStyle |= TTF_STYLE_BOLD;
    if (style & STYLE_ITALIC) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(handle, ttfStyle);
    m_entries.push_back({font, pixelSize, style, handle});
    return handle;
}

}  // namespace engine
