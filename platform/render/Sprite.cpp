/*
 * Builds sprites from a texture rectangle that is checked once, at creation, and converts that
 * pixel rectangle to texture coordinates on request.
 */
#include "platform/render/Sprite.h"

#include "platform/engine/Error.h"
#include "platform/render/Texture2D.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) throw Error("Sprite::Create: no texture");
    const float width = static_cast<float>(texture->GetWidth());
    const float height = static_cast<float>(texture->GetHeight());
    if (rect.width <= 0.0f || rect.height <= 0.0f || rect.x < 0.0f || rect.y < 0.0f || rect.xMax() > width ||
        rect.yMax() > height) {
        throw Error("Sprite::Create: the rectangle lies outside the texture");
    }
    // The negated comparison also rejects NaN, which a test for <= 0 would let through.
    if (!(pixelsPerUnit > 0.0f)) throw Error("Sprite::Create: pixels per unit must be positive");
    auto sprite = std::make_shared<Sprite>();
    sprite->m_texture = std::move(texture);
    sprite->m_rect = rect;
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit;
    sprite->m_border = border;
    // The texture parameter has been moved from by now, so the name is read through the member.
    sprite->m_name = sprite->m_texture->GetName();
    return sprite;
}

// Divides by the texture's size at the time of the call: x 64 and width 128 on a 256 pixel wide
// texture give 0.25 and 0.5.
Rect Sprite::GetUVRect() const {
    const float width = static_cast<float>(m_texture->GetWidth());
    const float height = static_cast<float>(m_texture->GetHeight());
    return Rect(m_rect.x / width, m_rect.y / height, m_rect.width / width, m_rect.height / height);
}

}  // namespace engine
