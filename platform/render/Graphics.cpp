/*
 * Turns immediate draw calls into queued entries for the RenderSystem. Both entry points validate
 * their arguments first, then build the entry through one shared helper, set its instance count,
 * and hand it over with a pointer to the matrices. Bad arguments throw before anything is queued,
 * so a failed call leaves the queue as it was. A World must exist by the time an entry is queued.
 */
#include "platform/render/Graphics.h"

#include <string>

#include "platform/engine/Error.h"
#include "platform/engine/Layers.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
// Mesh and material are tested first because the sub-mesh test dereferences the mesh. `call`
// prefixes each message with the entry point's name.
void Check(const char* call, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
           int subMeshIndex, int layer) {
    if (!mesh) throw Error(std::string(call) + ": no mesh");
    if (!material) throw Error(std::string(call) + ": no material");
    if (subMeshIndex < 0 || subMeshIndex >= mesh->GetSubMeshCount()) {
        throw Error(std::string(call) + ": mesh '" + mesh->GetName() + "' has no sub-mesh " +
                    std::to_string(subMeshIndex));
    }
    if (!Layers::IsValid(layer))
        throw Error(std::string(call) + ": layer " + std::to_string(layer) + " is not 0..31");
}

RenderSystem::QueuedDraw Make(const std::shared_ptr<Mesh>& mesh, int subMesh,
                              const std::shared_ptr<Material>& material,
                              const MaterialPropertyBlock* properties, int layer, Camera* camera) {
    RenderSystem::QueuedDraw draw;
    draw.mesh = mesh;
    draw.subMesh = subMesh;
    draw.material = material;
    // The snapshot is taken now, at the call; a null or empty block leaves draw.properties at its
    // default.
    if (properties && !properties->IsEmpty()) draw.properties = properties->Snapshot();
    draw.layer = layer;
    draw.camera = camera;
    // Records that a camera was named as a flag of its own, besides the pointer.
    draw.forOneCamera = camera != nullptr;
    return draw;
}
}  // namespace

void Graphics::DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                        const std::shared_ptr<Material>& material, int layer, Camera* camera,
                        int subMeshIndex, const MaterialPropertyBlock* properties) {
    Check("DrawMesh", mesh, material, subMeshIndex, layer);
    RenderSystem::QueuedDraw draw = Make(mesh, subMeshIndex, material, properties, layer, camera);
    // Must match the number of matrices behind the pointer passed to Queue, here just one.
    draw.count = 1;
    World::Require().Service<RenderSystem>().Queue(std::move(draw), &matrix);
}

void Graphics::DrawMeshInstanced(const std::shared_ptr<Mesh>& mesh, int subMeshIndex,
                                 const std::shared_ptr<Material>& material,
                                 std::span<const Matrix4x4> matrices, int count,
                                 const MaterialPropertyBlock* properties, ShadowCastingMode, bool, int layer,
                                 Camera* camera) {
    // Any negative count, not just -1, means the whole span. The limit still applies afterwards:
    // 1500 matrices with count -1 throw, since at most 1022 are allowed.
    if (count < 0) count = static_cast<int>(matrices.size());
    if (count > MAX_INSTANCES) {
        throw Error("DrawMeshInstanced: " + std::to_string(count) + " instances in one call; at most " +
                    std::to_string(MAX_INSTANCES));
    }
    // The cast cannot wrap, because a negative count was replaced above.
    if (static_cast<size_t>(count) > matrices.size()) {
        throw Error("DrawMeshInstanced: " + std::to_string(count) + " instances asked for, " +
                    std::to_string(matrices.size()) + " matrices given");
    }
    Check("DrawMeshInstanced", mesh, material, subMeshIndex, layer);
    // Comes after the checks, so a call with zero instances still throws for a missing mesh, a
    // missing material or a bad layer.
    if (count == 0) return;
    RenderSystem::QueuedDraw draw = Make(mesh, subMeshIndex, material, properties, layer, camera);
    draw.count = count;
    draw.instanced = true;
    World::Require().Service<RenderSystem>().Queue(std::move(draw), matrices.data());
}

}  // namespace engine
