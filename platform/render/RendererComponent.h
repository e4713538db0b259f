#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/render/Bounds.h"

namespace engine {

class DrawCollector;
class Material;
class MaterialPropertyBlock;
class PropertySheet;
struct CameraView;

// The base of everything drawn from the scene (mesh, skinned, sprite and line renderers, particle
// systems, world text): material slots, a property block, and the enabled flag. Enabled renderers
// on active objects register with the world's render system, which asks them for their draws.
class RendererComponent : public Behaviour {
public:
    static void Reflect(TypeInfo<RendererComponent>& t);

    // Slot 0, or null.
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of slot 0 (made on first use, named "<name> (Instance)"); changing it
    // changes nothing else. Null when the slot is empty.
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    // Values that override the materials' for this renderer's draws (copied).
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    bool HasPropertyBlock() const { return m_block != nullptr; }

    bool GetCastShadows() const { return m_castShadows; }
    void SetCastShadows(bool cast) { m_castShadows = cast; }
    bool GetReceiveShadows() const { return m_receiveShadows; }
    void SetReceiveShadows(bool receive) { m_receiveShadows = receive; }

    // World-space bounds for culling; false when the renderer cannot tell (it is always drawn).
    virtual bool GetWorldBounds(Bounds& out) const;
    // Adds this renderer's draws for one camera.
    virtual void Collect(DrawCollector& out, const CameraView& camera) = 0;

    int RegistryIndex() const { return m_registryIndex; }
    void SetRegistryIndex(int index) { m_registryIndex = index; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The property block's values, or null.
    const PropertySheet* BlockValues() const { return m_block.get(); }

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    bool m_castShadows = false;
    bool m_receiveShadows = false;
    std::vector<bool> m_ownsMaterial;
    std::shared_ptr<const PropertySheet> m_block;
    int m_registryIndex = -1;
};

}  // namespace engine
