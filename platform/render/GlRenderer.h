#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/Frustum.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/GlResources.h"
#include "platform/render/RenderState.h"
#include "platform/render/Renderer.h"

namespace engine {

class GlProgram;
class PropertySheet;
class Shader;

// The OpenGL 3.3 core back end. It draws into its own framebuffer (RGBA8 colour, 24-bit depth,
// 8-bit stencil) the size of the frame; the host shows it with PresentTo and a screenshot reads it
// back. Instanced draws are culled per instance and the survivors packed into one instance buffer
// (matrix, then one vec4 per vector-array input of the shader). A shader that does not compile is
// reported once, with the compiler's log, and drawn magenta.
class GlRenderer : public Renderer {
public:
    // Needs a current context; null with `error` set when an entry point is missing.
    static std::unique_ptr<GlRenderer> Create(GlFunctions::Loader loader, std::string& error);
    explicit GlRenderer(const GlFunctions& gl);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void BeginFrame(const FrameInfo& frame) override;
    void BeginCamera(const CameraView& camera) override;
    void Draw(const DrawCommand& command) override;
    void EndCamera() override;
    void DrawUiQuad(const UiQuad& quad) override;
    using Renderer::DrawUiQuad;
    void EndFrame() override;
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    // Copies the finished frame to the window's own framebuffer, scaled to its size.
    void PresentTo(int windowWidth, int windowHeight);

    struct Stats {
        int drawCalls = 0;
        int instancesSubmitted = 0;
        int instancesDrawn = 0;  // after culling
    };
    const Stats& FrameStats() const { return m_stats; }

private:
    struct ProgramEntry {
        std::unique_ptr<GlProgram> program;
        bool failed = false;
    };
    struct AppliedState {
        bool valid = false;
        BlendMode blend = BlendMode::Opaque;
        CullMode cull = CullMode::Back;
        bool depthWrite = true;
        GLenum depthFunc = GL_LEQUAL;
        bool colorWrite = true;
        StencilState stencil;
    };
    struct UiBatch {
        GLuint texture = 0;
        bool clipped = false;
        int clip[4] = {0, 0, 0, 0};
        GLint first = 0;
        GLsizei count = 0;
    };

    GlProgram* ProgramFor(const Shader& shader);
    void EnsureFramebuffer(int width, int height);
    void ApplyState(const RenderState& state, GLenum depthFunc);
    void SetGlobals(GlProgram& program);
    void SetProperties(GlProgram& program, const Material& material, const PropertySheet* properties);
    void ResetStateForClear();
    void FlushUi();

    GlFunctions m_gl;
    GlResources m_resources;
    std::unordered_map<std::uint64_t, ProgramEntry> m_programs;
    GlProgram* m_placeholder = nullptr;
    GlProgram* m_uiProgram = nullptr;
    GLuint m_fbo = 0;
    GLuint m_colorBuffer = 0;
    GLuint m_depthStencil = 0;
    int m_width = 0;
    int m_height = 0;
    GLuint m_instanceBuffer = 0;
    std::vector<float> m_instanceData;
    GLuint m_uiVao = 0;
    GLuint m_uiVbo = 0;
    std::vector<float> m_uiVertices;
    std::vector<UiBatch> m_uiBatches;
    FrameInfo m_frame;
    CameraView m_camera;
    Frustum m_frustum;
    std::uint64_t m_cameraSerial = 0;
    std::uint64_t m_frameIndex = 0;
    bool m_frameOpen = false;
    GlProgram* m_boundProgram = nullptr;
    AppliedState m_applied;
    Stats m_stats;
};

}  // namespace engine
