#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/TypeOf.h"

namespace engine {

class Mesh;

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    static void Reflect(TypeInfo<MeshFilter>& t);

    const std::shared_ptr<Mesh>& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy of the mesh (made on first use); changing it changes nothing else.
    std::shared_ptr<Mesh> GetMesh();

private:
    std::shared_ptr<Mesh> m_mesh;
    bool m_ownsMesh = false;
};

}  // namespace engine
