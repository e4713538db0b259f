/*
 * Turns a sprite into a textured quad and submits it for drawing. Setters that affect the quad
 * mark it dirty, and the next Collect rebuilds it before use. A colour change needs no rebuild,
 * because the tint goes into the property sheet whenever Collect draws. GetWorldBounds reads the
 * quad of the last rebuild, so it returns false until there has been one.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace engine {

void SpriteRenderer::Reflect(TypeInfo<SpriteRenderer>& t) {
    t.Inherit<RendererComponent>()
        .Field("m_sprite", &SpriteRenderer::m_sprite)
        .Field("m_color", &SpriteRenderer::m_color)
        .Field("m_flipX", &SpriteRenderer::m_flipX)
        .Field("m_flipY", &SpriteRenderer::m_flipY);
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    m_dirty = true;
}

void SpriteRenderer::SetFlipX(bool flip) {
    m_flipX = flip;
    m_dirty = true;
}

void SpriteRenderer::SetFlipY(bool flip) {
    m_flipY = flip;
    m_dirty = true;
}

void SpriteRenderer::Rebuild() {
    if (!m_quad) m_quad = std::make_shared<Mesh>();
    const Rect rect = m_sprite->GetRect();
    const float ppu = m_sprite->GetPixelsPerUnit();
    // A 200x100 pixel rectangle at 100 pixels per unit with pivot (0.5, 0.5) gives w 2, h 1 and a
    // lower left corner at (-1, -0.5), which puts the pivot on the object's origin.
    const float w = rect.width / ppu, h = rect.height / ppu;
    const float x0 = -m_sprite->GetPivot().x * w, y0 = -m_sprite->GetPivot().y * h;
    Rect uv = m_sprite->GetUVRect();
    float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
    // Flipping swaps texture coordinates and leaves the vertices alone, so the quad keeps its
    // place around the pivot and its winding.
    if (m_flipX) std::swap(u0, u1);
    if (m_flipY) std::swap(v0, v1);
    m_quad->Clear();
    m_quad->SetName("Sprite:" + m_sprite->GetName());
    m_quad->SetVertices({{x0, y0, 0}, {x0, y0 + h, 0}, {x0 + w, y0 + h, 0}, {x0 + w, y0, 0}});
    m_quad->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    m_quad->SetUVs(0, std::vector<Vector2>{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    m_quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    m_builtFor = m_sprite.get();
    m_dirty = false;
}

bool SpriteRenderer::GetWorldBounds(Bounds& out) const {
    if (!m_quad || !m_sprite) return false;
    out = m_quad->GetBounds().Transformed(GetTransform()->GetLocalToWorldMatrix());
    return true;
}

void SpriteRenderer::Collect(DrawCollector& out, const CameraView&) {
    if (!m_sprite || !m_sprite->GetTexture()) return;
    // The pointer comparison also catches a sprite that reached m_sprite without SetSprite.
    if (m_dirty || m_builtFor != m_sprite.get()) Rebuild();
    const Material* material = GetSharedMaterial().get();
    if (!material) material = GetWorld()->Service<RenderSystem>().DefaultMaterial().get();
    // Starting over from the block values drops what the previous call wrote; the texture and tint
    // set below replace block values with the same ids.
    m_values = BlockValues() ? *BlockValues() : PropertySheet();
    static const int MAIN_TEX = Shader::PropertyToID(Material::MAIN_TEXTURE);
    static const int MAIN_COLOR = Shader::PropertyToID(Material::MAIN_COLOR);
    m_values.SetTexture(MAIN_TEX, m_sprite->GetTexture());
    const Color tint = material->GetColor(MAIN_COLOR) * m_color;
    m_values.SetVector(MAIN_COLOR, Vector4(tint.r, tint.g, tint.b, tint.a));
    out.Add(*m_quad, 0, *material, GetTransform()->GetLocalToWorldMatrix(), &m_values,
            GetGameObject()->GetLayer());
}

}  // namespace engine
