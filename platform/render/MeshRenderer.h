#pragma once
#include "platform/render/RendererComponent.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object: sub-mesh i with material slot i (extra slots
// draw the last sub-mesh again; sub-meshes without a slot are not drawn).
class MeshRenderer : public RendererComponent {
public:
    static void Reflect(TypeInfo<MeshRenderer>& t);
    bool GetWorldBounds(Bounds& out) const override;
    void Collect(DrawCollector& out, const CameraView& camera) override;

    // Shared by the skinned renderer, which draws its own mesh the same way.
    static void CollectMesh(RendererComponent& renderer, const Mesh& mesh, DrawCollector& out,
                            const PropertySheet* properties);
};

}  // namespace engine
