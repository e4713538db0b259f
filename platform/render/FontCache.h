#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/WorldService.h"
#include "platform/render/TextAlignment.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Texture2D;
class World;

// Text rasterised with SDL2_ttf, one world's fonts opened once per file and pixel size.
class FontCache : public WorldService {
public:
    static constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit FontCache(World& world);
    ~FontCache() override;

    // Null (with an error logged once per font) when the font cannot be opened.
    TTF_Font* Font(const std::string& path, int pixelSize);
    // White text with alpha coverage, lines split at '\n' and aligned as asked, as a texture with its
    // rows bottom first; null when the text is empty or cannot be drawn.
    std::shared_ptr<Texture2D> Rasterize(const std::string& utf8, int pixelSize, TextAlignment alignment,
                                         const std::string& fontPath = DEFAULT_FONT);

private:
    bool m_ready = false;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

}  // namespace engine
