#pragma once
#include <memory>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/WorldService.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/DrawCollector.h"
#include "platform/render/Renderer.h"

namespace engine {

class Camera;
class Light;
class Material;
class Mesh;
class PropertySheet;
class RecordingRenderer;
class RendererComponent;
class World;

// The drawing of one world, in the frame's render step (order 100): every enabled camera in depth
// order draws the enabled renderers it sees and the draws queued this frame (Graphics), through
// the current back end. The back end is the recording one until the host attaches another.
class RenderSystem : public WorldService, public FrameSystem {
public:
    static constexpr int ORDER = 100;

    // An immediate draw queued for this frame's cameras.
    struct QueuedDraw {
        std::shared_ptr<Mesh> mesh;
        int subMesh = 0;
        std::shared_ptr<Material> material;
        std::shared_ptr<const PropertySheet> properties;
        size_t firstMatrix = 0;
        int count = 0;
        bool instanced = false;
        int layer = 0;
        Ref<Camera> camera;  // none: every camera
        bool forOneCamera = false;
    };

    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    Renderer& GetRenderer() { return *m_renderer; }
    // Null restores a fresh recording back end.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    // The recording back end when it is the current one, else null.
    RecordingRenderer* Recording() { return m_recording; }

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // Enabled cameras in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return m_cameras; }
    void AddRenderer(RendererComponent* renderer);
    void RemoveRenderer(RendererComponent* renderer);
    void AddLight(Light* light);
    void RemoveLight(Light* light);

    // Copies `count` matrices for the draw.
    void Queue(QueuedDraw draw, const Matrix4x4* matrices);

    Color GetAmbientColor() const { return m_ambient; }
    void SetAmbientColor(Color color) { m_ambient = color; }
    // The unlit, vertex-coloured, alpha-blended material sprites, text, lines and particles use
    // when they have none of their own.
    const std::shared_ptr<Material>& DefaultMaterial();

    // What the last frame submitted.
    struct Stats {
        int cameras = 0;
        int draws = 0;
        int instances = 0;
    };
    const Stats& LastStats() const { return m_stats; }

    void Render() override;
    void EndFrame() override;
    void Shutdown() override;

private:
    void DrawCamera(Camera& camera);

    World& m_world;
    std::unique_ptr<Renderer> m_renderer;
    RecordingRenderer* m_recording = nullptr;
    std::vector<Camera*> m_cameras;
    std::vector<RendererComponent*> m_renderers;
    std::vector<Light*> m_lights;
    std::vector<QueuedDraw> m_queue;
    std::vector<Matrix4x4> m_queuedMatrices;
    DrawCollector m_collector;
    std::shared_ptr<Material> m_defaultMaterial;
    Color m_ambient{0.35f, 0.35f, 0.4f, 1.0f};
    bool m_frameOpen = false;
    Stats m_stats;
};

}  // namespace engine
