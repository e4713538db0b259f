#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace engine {
class Mesh;
template <class T>
class TypeInfo;
}  // namespace engine

// Moves a zombie mesh's animation into texture coordinates, where the crowd shader reads it: the
// offsets of blend shape 0, frame 0 become uv1 = (dx, dy), uv2 = (dz, nx), uv3 = (ny, nz).
class MeshRepacker : public engine::Component {
public:
    static void Reflect(engine::TypeInfo<MeshRepacker>& t);

    // A new mesh named "<source name>:repacked" with the source's vertices, triangles, first
    // texture coordinates and normals; the offsets read 0 without a blend shape.
    std::shared_ptr<engine::Mesh> RepackMesh(const std::shared_ptr<engine::Mesh>& mesh) const;
    static std::shared_ptr<engine::Mesh> Repack(const engine::Mesh& source);
};
