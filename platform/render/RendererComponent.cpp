/*
 * Holds what drawable components share: material slots, per-renderer property values and
 * registration with the world's render system. Slots start out shared with other users; the
 * non-shared getters replace a slot with a private copy on first use and record that in
 * m_ownsMaterial. Enabling puts the component in the render system's list and disabling takes it
 * out.
 */
#include "platform/render/RendererComponent.h"

#include "platform/engine/TypeInfo.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderSystem.h"

namespace engine {

void RendererComponent::Reflect(TypeInfo<RendererComponent>& t) {
    t.Field("m_materials", &RendererComponent::m_materials)
        .Field("m_castShadows", &RendererComponent::m_castShadows)
        .Field("m_receiveShadows", &RendererComponent::m_receiveShadows);
}

std::shared_ptr<Material> RendererComponent::GetSharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    // An empty list gains slot 0; the other slots of a longer list stay as they are.
    if (m_materials.empty()) m_materials.resize(1);
    m_materials.front() = std::move(material);
    // The new material belongs to others too, so the ownership mark must go; otherwise GetMaterial
    // would hand out the shared object as if it were a private copy.
    if (!m_ownsMaterial.empty()) m_ownsMaterial.front() = false;
}

void RendererComponent::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
    // No marks means nothing is owned, so the next GetMaterial or GetMaterials copies again.
    m_ownsMaterial.clear();
}

std::shared_ptr<Material> RendererComponent::GetMaterial() {
    if (m_materials.empty() || !m_materials.front()) return nullptr;
    // The marks may be shorter than the slot list and are grown only when needed; new entries
    // start as not owned.
    if (m_ownsMaterial.size() < m_materials.size()) m_ownsMaterial.resize(m_materials.size(), false);
    if (!m_ownsMaterial.front()) {
        // The copy replaces the shared material in the slot, so later draws and GetSharedMaterial
        // see it as well. Later calls return this same copy until a setter replaces it.
        auto copy = std::make_shared<Material>(*m_materials.front());
        copy->SetName(m_materials.front()->GetName() + " (Instance)");
        m_materials.front() = std::move(copy);
        m_ownsMaterial.front() = true;
    }
    return m_materials.front();
}

std::vector<std::shared_ptr<Material>> RendererComponent::GetMaterials() {
    if (m_ownsMaterial.size() < m_materials.size()) m_ownsMaterial.resize(m_materials.size(), false);
    for (size_t i = 0; i < m_materials.size(); ++i) {
        // Empty slots stay null, and slots already owned keep their copy, so repeated calls return
        // the same materials. The returned vector is itself a copy: replacing an element in it
        // does not change the slot.
        if (!m_materials[i] || m_ownsMaterial[i]) continue;
        auto copy = std::make_shared<Material>(*m_materials[i]);
        copy->SetName(m_materials[i]->GetName() + " (Instance)");
        m_materials[i] = std::move(copy);
        m_ownsMaterial[i] = true;
    }
    return m_materials;
}

void RendererComponent::SetPropertyBlock(const MaterialPropertyBlock& block) {
    // An empty block is stored as null, so HasPropertyBlock is false and draws use the materials'
    // values alone.
    m_block = block.IsEmpty() ? nullptr : block.Snapshot();
}

void RendererComponent::GetPropertyBlock(MaterialPropertyBlock& out) const {
    // Cleared first, so the caller's earlier values do not mix with this renderer's; with no block
    // set, the result is empty.
    out.Clear();
    if (!m_block) return;
    for (const PropertySheet::Entry& e : m_block->Entries()) {
        switch (e.kind) {
            case PropertySheet::Kind::Float:
                // A float travels in the x component of the entry's vector value.
                out.SetFloat(e.id, e.value.x);
                break;
            case PropertySheet::Kind::Vector:
                out.SetVector(e.id, e.value);
                break;
            case PropertySheet::Kind::Texture:
                out.SetTexture(e.id, e.texture);
                break;
            case PropertySheet::Kind::VectorArray:
                out.SetVectorArray(e.id, e.array ? *e.array : std::vector<Vector4>());
                break;
        }
    }
}

// The default for renderers without known bounds: they are not frustum culled.
bool RendererComponent::GetWorldBounds(Bounds&) const {
    return false;
}

void RendererComponent::OnEnable() {
    GetWorld()->Service<RenderSystem>().AddRenderer(this);
}

// FindService may return null, so a renderer can be disabled in a world that has no render system.
void RendererComponent::OnDisable() {
    if (auto* system = GetWorld()->FindService<RenderSystem>()) system->RemoveRenderer(this);
}

}  // namespace engine
