#pragma once
#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace engine {

class Texture2D;

// A rectangle of a texture, for the UI and sprite renderers. Authored as `<path>.sprite.png` (the
// whole image) or `<path>.sprite.json`:
//   { "texture": "UI/Atlas", "rect": [x, y, w, h], "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//     "border": [left, bottom, right, top] }   (rect and border in pixels, all but texture optional)
class Sprite : public Asset {
public:
    // Throws engine::Error when the texture is missing or the rectangle lies outside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    // In texture pixels, bottom left origin.
    Rect GetRect() const { return m_rect; }
    // Normalised within the rectangle.
    Vector2 GetPivot() const { return m_pivot; }
    float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    // Left, bottom, right, top in pixels (the parts that do not stretch).
    Vector4 GetBorder() const { return m_border; }
    // The rectangle in texture coordinates (0..1).
    Rect GetUVRect() const;
    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
    std::string m_name;
};

}  // namespace engine
