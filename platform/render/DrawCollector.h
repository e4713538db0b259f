#pragma once
#include <cstddef>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Renderer.h"

namespace engine {

class Material;
class Mesh;
class PropertySheet;

// Where renderer components put their draws for one camera. Everything added must stay alive and
// unchanged until the camera's pass ends (renderers own their meshes and materials).
class DrawCollector {
public:
    struct Item {
        DrawCommand command;
        size_t matrix = 0;  // index into the collector's matrices
        float distance = 0.0f;
    };

    void Begin(const CameraView& camera);
    void Add(const Mesh& mesh, int subMesh, const Material& material, const Matrix4x4& matrix,
             const PropertySheet* properties, int layer);
    // Draws whose matrices live elsewhere (queued immediate draws).
    void AddCommand(const DrawCommand& command);
    const CameraView& Camera() const { return *m_camera; }

    // The draws in submission order: opaque queues by state, then transparent ones back to front.
    const std::vector<Item>& Sort();
    void Clear();

private:
    const CameraView* m_camera = nullptr;
    std::vector<Item> m_items;
    std::vector<Item> m_sorted;
    std::vector<Matrix4x4> m_matrices;
};

}  // namespace engine
