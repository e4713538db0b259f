/*
 * Keeps a world's registered cameras, renderers and lights and turns them into back-end calls once
 * a frame. Render opens the frame and runs DrawCamera for each camera in depth order; that gathers
 * commands from the renderers and from the immediate draws, sorts them and submits them. The frame
 * then stays open so that 2D quads can follow, until EndFrame closes it. The registries hold plain
 * pointers, so whatever was added must be removed before it is destroyed.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Screen.h"
#include "platform/render/BuiltinShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RendererComponent.h"

namespace engine {

Renderer& Renderer::Of(World& world) {
    return world.Service<RenderSystem>().GetRenderer();
}

// A back end is in place before the world can call this system, so GetRenderer has an object to
// return from the start.
RenderSystem::RenderSystem(World& world) : m_world(world) {
    SetRenderer(nullptr);
    m_world.AddSystem(this, ORDER);
}

RenderSystem::~RenderSystem() {
    m_world.RemoveSystem(this);
}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    if (!renderer) {
        auto recording = std::make_unique<RecordingRenderer>();
        // The plain pointer is taken before ownership moves on; it stays valid for as long as
        // m_renderer holds the object.
        m_recording = recording.get();
        renderer = std::move(recording);
    } else {
        m_recording = dynamic_cast<RecordingRenderer*>(renderer.get());
    }
    m_renderer = std::move(renderer);
    // The new back end has had no BeginFrame, so EndFrame must not reach it before the next Render
    // opens a frame.
    m_frameOpen = false;
}

void RenderSystem::AddCamera(Camera* camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void RenderSystem::RemoveCamera(Camera* camera) {
    std::erase(m_cameras, camera);
}

void RenderSystem::AddRenderer(RendererComponent* renderer) {
    // An index of 0 or more means already registered. Storing the index in the renderer avoids a
    // search here and in RemoveRenderer.
    if (renderer->RegistryIndex() >= 0) return;
    renderer->SetRegistryIndex(static_cast<int>(m_renderers.size()));
    m_renderers.push_back(renderer);
}

void RenderSystem::RemoveRenderer(RendererComponent* renderer) {
    const int index = renderer->RegistryIndex();
    // The slot must really hold this renderer; a stale index, or one never registered here, leaves
    // the list untouched.
    if (index < 0 || index >= static_cast<int>(m_renderers.size()) ||
        m_renderers[static_cast<size_t>(index)] != renderer) {
        return;
    }
    // Order among renderers is kept: it is the draw order of equal draws.
    m_renderers.erase(m_renderers.begin() + index);
    // Those behind the gap moved down one place, so their stored indices must follow: removing
    // index 1 of four renumbers the old 2 and 3 to 1 and 2.
    for (size_t i = static_cast<size_t>(index); i < m_renderers.size(); ++i)
        m_renderers[i]->SetRegistryIndex(static_cast<int>(i));
    renderer->SetRegistryIndex(-1);
}

void RenderSystem::AddLight(Light* light) {
    if (std::find(m_lights.begin(), m_lights.end(), light) == m_lights.end()) m_lights.push_back(light);
}

void RenderSystem::RemoveLight(Light* light) {
    std::erase(m_lights, light);
}

void RenderSystem::Queue(QueuedDraw draw, const Matrix4x4* matrices) {
    // An offset is stored instead of a pointer because the shared matrix array may reallocate as
    // it grows. Draws of 3 and then 2 matrices get offsets 0 and 3. The caller must supply
    // draw.count readable matrices.
    draw.firstMatrix = m_queuedMatrices.size();
    m_queuedMatrices.insert(m_queuedMatrices.end(), matrices, matrices + draw.count);
    m_queue.push_back(std::move(draw));
}

// Built on first use and then shared, so changing the returned material changes everything drawn
// with it.
const std::shared_ptr<Material>& RenderSystem::DefaultMaterial() {
    if (!m_defaultMaterial) {
        m_defaultMaterial = std::make_shared<Material>(BuiltinShaders::Sprite());
        m_defaultMaterial->SetName("Default-Sprite");
        RenderState state;
        state.blend = BlendMode::Alpha;
        state.cull = CullMode::Off;
        state.depthWrite = false;
        m_defaultMaterial->SetRenderState(state);
        // Queue 3000 is past the 2500 boundary, so these draws sort back to front, which blending
        // without depth writes relies on.
        m_defaultMaterial->SetRenderQueue(RENDER_QUEUE_TRANSPARENT);
    }
    return m_defaultMaterial;
}

void RenderSystem::Render() {
    if (m_frameOpen) m_renderer->EndFrame();  // a frame whose end step did not run
    FrameInfo frame;
    frame.width = Screen::width();
    frame.height = Screen::height();
    frame.time = static_cast<float>(Time::time());
    frame.ambientColor = m_ambient;
    // Only the earliest registered light still in the list counts. With none, FrameInfo's defaults
    // remain: white light shining straight down.
    for (Light* light : m_lights) {
        frame.lightDirection = light->GetTransform()->GetForward();
        frame.lightColor = light->GetColor() * light->GetIntensity();
        break;
    }
    m_stats = Stats();
    m_renderer->BeginFrame(frame);
    m_frameOpen = true;

    // Sorting a copy leaves Cameras() in enabling order, and the stable sort keeps that order
    // among equal depths. Depths 1, 0, 1 draw as second, first, third.
    std::vector<Camera*> cameras = m_cameras;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->GetDepth() < b->GetDepth(); });
    for (Camera* camera : cameras) {
        try {
            DrawCamera(*camera);
        } catch (const std::exception& e) {
            Log::Error(std::string("drawing camera '") + camera->GetName() + "' failed: " + e.what());
        }
    }
    // Cleared only after the last camera, since every camera walks the same queue.
    m_queue.clear();
    m_queuedMatrices.clear();
}

void RenderSystem::DrawCamera(Camera& camera) {
    const CameraView view = camera.MakeView();
    // An empty viewport is skipped before BeginCamera, so it needs no EndCamera and is not counted
    // in the stats.
    if (view.pixelRect.width <= 0.0f || view.pixelRect.height <= 0.0f) return;
    const Frustum frustum = Frustum::FromViewProjection(view.viewProjection);
    m_renderer->BeginCamera(view);
    ++m_stats.cameras;
    m_collector.Begin(view);
    // A copy: a renderer may be switched off while collecting (a text losing its font, say).
    const std::vector<RendererComponent*> renderers = m_renderers;
    for (RendererComponent* renderer : renderers) {
        if (!renderer->IsAlive() || !renderer->IsActiveAndEnabled()) continue;
        if (!camera.SeesLayer(renderer->GetGameObject()->GetLayer())) continue;
        Bounds bounds;
        // Culling needs known bounds: when GetWorldBounds returns false the frustum test is not
        // reached and the renderer is collected.
        if (renderer->GetWorldBounds(bounds) && !frustum.IntersectsBounds(bounds)) continue;
        renderer->Collect(m_collector, view);
    }
    for (const QueuedDraw& queued : m_queue) {
        // A draw meant for one camera is skipped by all others; if its reference yields null, no
        // camera matches and it is not drawn at all.
        if (queued.forOneCamera && queued.camera.Get() != &camera) continue;
        if (!camera.SeesLayer(queued.layer)) continue;
        DrawCommand command;
        command.mesh = queued.mesh.get();
        command.subMesh = queued.subMesh;
        command.material = queued.material.get();
        command.properties = queued.properties.get();
        // The offset becomes a pointer only here, after collecting; the matrix array must not grow
        // until the sorted commands have been submitted.
        command.matrices = m_queuedMatrices.data() + queued.firstMatrix;
        command.instanceCount = queued.count;
        command.instanced = queued.instanced;
        command.layer = queued.layer;
        m_collector.AddCommand(command);
    }
    for (const DrawCollector::Item& item : m_collector.Sort()) {
        m_renderer->Draw(item.command);
        ++m_stats.draws;
        m_stats.instances += item.command.instanceCount;
    }
    m_renderer->EndCamera();
    m_collector.Clear();
}

void RenderSystem::EndFrame() {
    if (!m_frameOpen) return;
    // Dropped before the call, so if the back end throws, the next Render does not end the same
    // frame again.
    m_frameOpen = false;
    m_renderer->EndFrame();
}

// Drops draws still waiting, and with them their shared hold on meshes, materials and property
// values.
void RenderSystem::Shutdown() {
    m_queue.clear();
    m_queuedMatrices.clear();
}

}  // namespace engine
