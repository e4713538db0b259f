#pragma once
#include <memory>

#include "platform/math/Rect.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Texture2D;

// A texture (or, without one, the plain colour) stretched over the element's rectangle, showing
// the part `uvRect` of it.
class RawImage : public Graphic {
public:
    static void Reflect(TypeInfo<RawImage>& t);

    const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { m_texture = std::move(texture); }
    Rect GetUVRect() const { return Rect(m_uvRect.x, m_uvRect.y, m_uvRect.z, m_uvRect.w); }
    void SetUVRect(Rect uv) { m_uvRect = Vector4(uv.x, uv.y, uv.width, uv.height); }

    void Populate(std::vector<UiQuad>& out, float alpha) override;

private:
    std::shared_ptr<Texture2D> m_texture;
    // x, y, width, height in texture coordinates (authored as [x, y, w, h]).
    Vector4 m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<LocalQuad> m_scratch;
};

}  // namespace engine
