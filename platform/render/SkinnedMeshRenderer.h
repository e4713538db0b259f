#pragma once
#include <memory>

#include "platform/render/RendererComponent.h"

namespace engine {

class Mesh;

// Holds a mesh and materials the way an animated character's renderer does; this engine draws the
// mesh in its rest pose (no bones).
class SkinnedMeshRenderer : public RendererComponent {
public:
    static void Reflect(TypeInfo<SkinnedMeshRenderer>& t);

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_sharedMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_sharedMesh = std::move(mesh); }

    bool GetWorldBounds(Bounds& out) const override;
    void Collect(DrawCollector& out, const CameraView& camera) override;

private:
    std::shared_ptr<Mesh> m_sharedMesh;
};

}  // namespace engine
