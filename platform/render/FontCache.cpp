/*
 * Opens fonts through SDL2_ttf, keeps them per path and pixel size, and renders strings into
 * textures. Rasterize gets its font from Font, renders white text to a surface, converts it to
 * RGBA and copies it upside down into a new texture. The textures themselves are not cached, so
 * each successful call makes a new one.
 */
#include "platform/render/FontCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

#include "platform/engine/Log.h"
#include "platform/render/Texture2D.h"

namespace engine {

FontCache::FontCache(World&) {
    // TTF_Init returns 0 on success. After a failure, Font returns null for all requests.
    m_ready = TTF_Init() == 0;
    if (!m_ready) Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit; entries of fonts that failed to open are null and
    // skipped.
    for (auto& entry : m_fonts) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (m_ready) TTF_Quit();
}

TTF_Font* FontCache::Font(const std::string& path, int pixelSize) {
    if (!m_ready || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(path, pixelSize);
    const auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) Log::Error("font '" + path + "' cannot be opened: " + TTF_GetError());
    // A failed open is stored too, as null, so it is neither retried nor logged again.
    m_fonts.emplace(key, font);
    return font;
}

std::shared_ptr<Texture2D> FontCache::Rasterize(const std::string& utf8, int pixelSize,
                                                TextAlignment alignment, const std::string& fontPath) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = Font(fontPath, pixelSize);
    if (!font) return nullptr;
    const float h = HorizontalFraction(alignment);
    // The alignment is state on the shared cached font, so it is set again before each rendering.
    TTF_SetFontWrappedAlign(font, h < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                                  : h > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                              : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap length of 0 breaks lines at newlines only.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!rendered) {
        Log::Error(std::string("text cannot be drawn: ") + TTF_GetError());
        return nullptr;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, as the texture
    // expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h, TextureFormat::RGBA32, false);
    texture->SetWrapMode(TextureWrapMode::Clamp);
    std::vector<std::uint8_t> bytes(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Surfaces hold the top row first.
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) +
                             static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        // Copies row by row because the surface's pitch may exceed the pixel bytes. With 3 rows,
        // source row 0 lands in row 2.
        std::memcpy(&bytes[static_cast<size_t>(rgba->h - 1 - y) * row], source, row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->LoadRawTextureData(bytes.data(), bytes.size());
    texture->Apply();
    return texture;
}

}  // namespace engine
