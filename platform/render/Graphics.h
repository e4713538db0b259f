#pragma once
#include <memory>
#include <span>

#include "platform/math/Matrix4x4.h"

namespace engine {

class Camera;
class Material;
class MaterialPropertyBlock;
class Mesh;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Immediate draws for the current frame: queued now, drawn in the frame's render step by every
// camera (or the one given), then forgotten. The property block's values are taken at the call.
// Shadows are not drawn; the shadow arguments are accepted and ignored.
class Graphics {
public:
    // Instances per instanced call.
    static constexpr int MAX_INSTANCES = 1022;

    // One sub-mesh at `matrix`. Throws engine::Error for a missing mesh or material or a sub-mesh
    // the mesh does not have.
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                         const std::shared_ptr<Material>& material, int layer = 0, Camera* camera = nullptr,
                         int subMeshIndex = 0, const MaterialPropertyBlock* properties = nullptr);

    // The first `count` matrices (all of them when count is -1) as one instanced draw. 0 draws
    // nothing; more than MAX_INSTANCES, or more than the matrices given, throws engine::Error.
    static void DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int subMeshIndex,
                                  const std::shared_ptr<Material>& material,
                                  std::span<const Matrix4x4> matrices, int count = -1,
                                  const MaterialPropertyBlock* properties = nullptr,
                                  ShadowCastingMode castShadows = ShadowCastingMode::On,
                                  bool receiveShadows = true, int layer = 0, Camera* camera = nullptr);
};

}  // namespace engine
