#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

class PropertySheet;

// A back end that draws nothing and keeps every call of the last finished frame with its
// arguments, for tests (and for runs without a picture).
class RecordingRenderer : public Renderer {
public:
    struct DrawRecord {
        int camera = -1;  // index into the frame's cameras
        const Mesh* mesh = nullptr;
        std::string meshName;
        int subMesh = 0;
        const Material* material = nullptr;
        std::string materialName;
        std::string shaderName;
        bool instanced = false;
        int instanceCount = 0;
        std::vector<Matrix4x4> matrices;
        // The per-draw values as they were at the call (empty when none).
        std::shared_ptr<const PropertySheet> properties;
        int layer = 0;
    };
    struct UiRecord {
        // quad.texture identifies the texture; it may be gone once the frame is over.
        UiQuad quad;
        std::string textureName;
    };
    struct Frame {
        FrameInfo info;
        std::vector<CameraView> cameras;
        std::vector<DrawRecord> draws;
        std::vector<UiRecord> ui;
    };

    void BeginFrame(const FrameInfo& frame) override;
    void BeginCamera(const CameraView& camera) override;
    void Draw(const DrawCommand& command) override;
    void EndCamera() override {}
    void DrawUiQuad(const UiQuad& quad) override;
    using Renderer::DrawUiQuad;
    void EndFrame() override;

    // The last finished frame (empty before the first one ends).
    const Frame& LastFrame() const { return m_last; }
    // The frame being drawn now.
    const Frame& CurrentFrame() const { return m_current; }
    int FramesFinished() const { return m_finished; }

private:
    Frame m_current;
    Frame m_last;
    bool m_open = false;
    int m_finished = 0;
};

}  // namespace engine
