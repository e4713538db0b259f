#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/RendererComponent.h"

namespace engine {

class Mesh;
class Sprite;

// A sprite on a quad in the object's XY plane (seen from -z), tinted by its colour; drawn with its
// material or the default sprite material.
class SpriteRenderer : public RendererComponent {
public:
    static void Reflect(TypeInfo<SpriteRenderer>& t);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool GetFlipX() const { return m_flipX; }
    void SetFlipX(bool flip);
    bool GetFlipY() const { return m_flipY; }
    void SetFlipY(bool flip);

    bool GetWorldBounds(Bounds& out) const override;
    void Collect(DrawCollector& out, const CameraView& camera) override;

private:
    void Rebuild();

    std::shared_ptr<Sprite> m_sprite;
    Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_flipX = false;
    bool m_flipY = false;
    std::shared_ptr<Mesh> m_quad;
    const Sprite* m_builtFor = nullptr;
    bool m_dirty = true;
    PropertySheet m_values;
};

}  // namespace engine
