/*
 * Draws small scenes through the OpenGL back end into a 64 by 64 frame and reads pixels back to
 * compare colours. The suite shares one window, while each test gets a new GlRenderer, handed to
 * Render() in SetUp and dropped in TearDown. A test builds cameras, quads and materials, calls
 * Step() to draw, then looks at Pixel(), FrameStats() or the log. The sampled pixel positions
 * depend on SIZE, so a change to it means working them out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Resources.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "tests/platform/render/RenderFixture.h"

using namespace engine;

namespace {
constexpr int SIZE = 64;

// Colours a quad per instance from the "_Tint" vector array.
constexpr const char* TINTED = R"(#vertex
in vec3 a_position;
in mat4 a_model;
in vec4 _Tint;
uniform mat4 u_viewProjection;
out vec4 v_tint;
void main() {
    v_tint = _Tint;
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
}
#fragment
in vec4 v_tint;
out vec4 o_color;
void main() { o_color = v_tint; }
)";
}  // namespace

// One offscreen window (a real GL context through Mesa) for the whole suite; a test without one
// is skipped.
class GlRendererTests : public RenderTest {
protected:
    static void SetUpTestSuite() {
        std::string error;
        s_window = Window::Open(true, SIZE, SIZE, error).release();
        // Kept for SetUp, which gives it as the reason for each skipped test.
        if (!s_window) s_error = error;
    }
    // The window and its context stay until the process ends: Mesa keeps allocations after a
    // context goes, which the leak checker would report from an unloaded driver.

    void SetUp() override {
        // Skipping here keeps the test body from running, but GoogleTest still calls TearDown,
        // which is why that checks s_window too.
        if (!s_window) GTEST_SKIP() << "no OpenGL context: " << s_error;
        std::string error;
        auto renderer = GlRenderer::Create(&Window::GetProcAddress, error);
        ASSERT_NE(renderer, nullptr) << error;
        // Taken before the move below, which leaves the local handle empty. It is usable until
        // TearDown replaces the renderer.
        m_gl = renderer.get();
        Render().SetRenderer(std::move(renderer));
        Screen::SetSize(SIZE, SIZE);
        CopyShippedAsset("Resources/Render/Shaders/Unlit.shader");
    }
    void TearDown() override {
        // The back end goes while its context still lives.
        if (s_window) Render().SetRenderer(nullptr);
    }

    // Each call makes a new material, so two quads can have different colours. Loading the shader
    // by path relies on SetUp having copied the file.
    std::shared_ptr<Material> Unlit(Color color) {
        auto material = std::make_shared<Material>(Resources::Load<Shader>("Render/Shaders/Unlit"));
        material->SetColor("_BaseColor", color);
        return material;
    }
    MeshRenderer* Quad(Vector3 position, float size, std::shared_ptr<Material> material) {
        GameObject* object = GameObject::Create("Quad");
        object->GetTransform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Quad({size, size}));
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    Color Pixel(int x, int y) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(m_gl->ReadPixels(rgba, w, h));
        EXPECT_EQ(w, SIZE);
        // Rows count up from the bottom of the picture, with four bytes to a pixel. At width 64,
        // pixel (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320. The alpha byte is not read; the
        // result has alpha 1.
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return Color(rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1.0f);
    }
    // The tolerance of 0.02 is about five steps of an 8-bit channel. Alpha is not compared.
    static void ExpectColor(Color actual, Color expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 0.02f) << what;
        EXPECT_NEAR(actual.g, expected.g, 0.02f) << what;
        EXPECT_NEAR(actual.b, expected.b, 0.02f) << what;
    }

    GlRenderer* m_gl = nullptr;
    inline static Window* s_window = nullptr;
    inline static std::string s_error;
};

TEST_F(GlRendererTests, KnownSceneReadsBackItsColours) {
    Camera* camera = MakeCamera({0, 0, -5});
    camera->SetBackgroundColor(Color::blue);
    Quad({0, 0, 0}, 1.0f, Unlit(Color::red));
    // Three instances, one far outside the view, coloured per instance.
    auto tinted = std::make_shared<Material>(Shader::FromSource("Tinted", TINTED));
    const std::vector<Matrix4x4> matrices = {
        Matrix4x4::TRS({-1.8f, 1.8f, 0}, Quaternion::identity, {0.8f, 0.8f, 1}),
        Matrix4x4::TRS({1.8f, 1.8f, 0}, Quaternion::identity, {0.8f, 0.8f, 1}),
        Matrix4x4::Translate({100, 0, 0})};
    MaterialPropertyBlock block;
    // Entry i colours matrix i. The third one, red, belongs to the instance at x 100, which lies
    // outside the picture.
    block.SetVectorArray("_Tint", {Vector4(1, 1, 0, 1), Vector4(0, 1, 1, 1), Vector4(1, 0, 0, 1)});
    Graphics::DrawMeshInstanced(MeshPrimitives::Quad(), 0, tinted, matrices, 3, &block);
    // The UI comes last, over the 3D picture.
    struct Overlay : FrameSystem {
        // The quad covers pixels 0 to 7 both ways, so the sample at (3, 3) falls inside it and the
        // one at (60, 6) does not.
        void Render() override {
            Renderer::Of(*World::Current())
                .DrawUiQuad(Rect(0, 0, 8, 8), Rect(0, 0, 1, 1), nullptr, Color::green);
        }
    } overlay;
    World().AddSystem(&overlay, 200);
    Step();
    // The world was given the address of a local, so the system has to be taken out before it goes
    // out of scope.
    World().RemoveSystem(&overlay);

    ExpectColor(Pixel(32, 32), Color::red, "the quad in the middle");
    ExpectColor(Pixel(12, 52), Color(1, 1, 0), "instance 0, top left");
    ExpectColor(Pixel(52, 52), Color(0, 1, 1), "instance 1, top right");
    ExpectColor(Pixel(3, 3), Color::green, "the UI quad at the bottom left");
    ExpectColor(Pixel(60, 6), Color::blue, "the background");
    // Showing the frame in the window leaves the frame's pixels as they were.
    m_gl->PresentTo(SIZE, SIZE);
    ExpectColor(Pixel(32, 32), Color::red, "after presenting");
    // One plain quad and three instances are submitted. Culling works per instance, so the two
    // visible ones are still drawn.
    EXPECT_EQ(m_gl->FrameStats().instancesSubmitted, 4);
    EXPECT_EQ(m_gl->FrameStats().instancesDrawn, 3);  // the far instance was culled
    EXPECT_FALSE(LogContains(LogLevel::Error, ""));
}

TEST_F(GlRendererTests, DepthTestFollowsTheMaterialProperty) {
    MakeCamera({0, 0, -5});
    // The depth test is bound to the property _ZTest, which starts at 4, rather than fixed in the
    // material. The file has to exist before the Load below.
    WriteAsset("Resources/Test/Far.material.json",
               R"({ "shader": "Render/Shaders/Unlit", "queue": 2100, "depthTest": { "property": "_ZTest" },
                    "properties": { "_BaseColor": { "color": [1, 0, 0, 1] }, "_ZTest": 4 } })");
    auto far = Resources::Load<Material>("Test/Far");
    ASSERT_NE(far, nullptr);
    Quad({0, 0, 0}, 1.0f, Unlit(Color::blue));  // near, drawn first (lower queue)
    // It is 7 units from the camera against 5 for the blue quad, and both cover the centre pixel,
    // so the depth test decides the colour there.
    Quad({0, 0, 2}, 3.0f, far);                 // farther and larger, behind it
    Step();
    ExpectColor(Pixel(32, 32), Color::blue, "less-or-equal keeps the nearer quad");
    // This is the same material object the quad was given, so the change shows in the next frame
    // without touching the renderer.
    far->SetFloat("_ZTest", 8);  // always
    Step();
    ExpectColor(Pixel(32, 32), Color::red, "always draws over it");
}

TEST_F(GlRendererTests, ShaderThatDoesNotCompileIsMagentaWithTheCompilerLog) {
    MakeCamera({0, 0, -5});
    // The vertex stage lacks the semicolon after vec4(0.0), which is what makes it fail to
    // compile.
    auto broken = std::make_shared<Material>(Shader::FromSource(
        "Broken", "#vertex\nvoid main() { gl_Position = vec4(0.0) }\n#fragment\nvoid main() {}\n"));
    auto* quad = Quad({0, 0, 0}, 1.0f, broken);
    Step();
    EXPECT_TRUE(LogContains(LogLevel::Error, "shader 'Broken' does not compile"));
    EXPECT_TRUE(LogContains(LogLevel::Error, "vertex stage:"));
    ExpectColor(Pixel(32, 32), Color::magenta, "the stand-in colour");
    // Reported once, and the game goes on.
    ClearLog();
    // The broken quad is drawn for another frame against a log that has just been emptied, so a
    // second report would show up there.
    quad->GetTransform()->SetPosition({0.1f, 0, 0});
    Step();
    EXPECT_FALSE(LogContains(LogLevel::Error, "does not compile"));
}

TEST_F(GlRendererTests, EveryShippedShaderCompiles) {
    MakeCamera({0, 0, -5});
    // The list is kept by hand: a new shader needs its name here, and the count of six draw calls
    // below raised with it. Unlit is left out; SetUp copies it and other tests draw with it.
    for (const char* name : {"Lit", "Crowd", "OutlineMask", "OutlineFill", "DashedLine", "Particle"}) {
        CopyShippedAsset(std::string("Resources/Render/Shaders/") + name + ".shader");
        auto shader = Resources::Load<Shader>(std::string("Render/Shaders/") + name);
        ASSERT_NE(shader, nullptr) << name;
        EXPECT_FALSE(shader->IsPlaceholder()) << name;
        Quad({0, 0, 0}, 1.0f, std::make_shared<Material>(shader));
    }
    Step();
    // One call per quad shows that each shader was put to use before the log is searched.
    EXPECT_EQ(m_gl->FrameStats().drawCalls, 6);
    EXPECT_FALSE(LogContains(LogLevel::Error, "does not compile"));
}
