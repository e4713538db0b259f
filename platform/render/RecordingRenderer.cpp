/*
 * Builds up one frame at a time: BeginFrame starts an empty one, the camera, draw and UI calls
 * append to it in call order, and EndFrame moves it to m_last and counts it.
 */
#include "platform/render/RecordingRenderer.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace engine {

void RecordingRenderer::BeginFrame(const FrameInfo& frame) {
    m_current = Frame();
    m_current.info = frame;
    m_open = true;
}

void RecordingRenderer::BeginCamera(const CameraView& camera) {
    m_current.cameras.push_back(camera);
}

void RecordingRenderer::Draw(const DrawCommand& command) {
    DrawRecord draw;
    // The latest camera owns the draw: after two BeginCamera calls the index is 1, and before the
    // first it is -1.
    draw.camera = static_cast<int>(m_current.cameras.size()) - 1;
    draw.mesh = command.mesh;
    // The record holds a raw mesh pointer, so the copied name stays readable even if the mesh is
    // destroyed.
    draw.meshName = command.mesh ? command.mesh->GetName() : std::string();
    draw.subMesh = command.subMesh;
    draw.material = command.material;
    if (command.material) {
        draw.materialName = command.material->GetName();
        draw.shaderName = command.material->GetShader()->GetName();
    }
    draw.instanced = command.instanced;
    draw.instanceCount = command.instanceCount;
    if (command.matrices && command.instanceCount > 0) {
        draw.matrices.assign(command.matrices, command.matrices + command.instanceCount);
    }
    // A copy, so later changes to the caller's sheet do not alter the record.
    if (command.properties) draw.properties = std::make_shared<PropertySheet>(*command.properties);
    draw.layer = command.layer;
    m_current.draws.push_back(std::move(draw));
}

void RecordingRenderer::DrawUiQuad(const UiQuad& quad) {
    m_current.ui.push_back({quad, quad.texture ? quad.texture->GetName() : std::string()});
}

void RecordingRenderer::EndFrame() {
    // Without an open frame, the last finished frame and the count stay as they are.
    if (!m_open) return;
    m_open = false;
    m_last = std::move(m_current);
    m_current = Frame();
    ++m_finished;
}

}  // namespace engine
