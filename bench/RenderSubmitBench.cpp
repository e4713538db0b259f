// The engine's CPU cost of drawing a 20,000-figure crowd (20 instanced calls of 1,000): queueing the
// calls, sorting, culling each instance, packing the instance buffer and issuing the GL calls.
//   BM_CrowdSubmit_StubGl   against a GL table whose entry points do nothing (the engine alone);
//   BM_CrowdSubmit_Llvmpipe against Mesa's llvmpipe in an offscreen context, finished each frame
//                           (llvmpipe does the vertex work inside the draw calls, on this thread).
// The second minus the first is llvmpipe's time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/host/Window.h"
#include "platform/input/Screen.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/GlFunctions.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/demo/CrowdDemo.h"

namespace {

constexpr int CALLS = 20;
constexpr int PER_CALL = 1000;

// --- a GL table that does nothing, but answers the program queries from the shader text ---------
struct StubProgram {
    // The position in this list serves both as the active index and as the uniform's location.
    std::vector<std::pair<std::string, GLenum>> uniforms;
    std::vector<std::pair<std::string, GLenum>> attributes;
};
// Shaders and programs share one id counter. It starts at 1 because GL uses 0 for "no object".
struct StubState {
    GLuint nextId = 1;
    std::map<GLuint, std::pair<GLenum, std::string>> shaders;  // id -> stage, source
    std::map<GLuint, std::vector<GLuint>> attached;
    std::map<GLuint, StubProgram> programs;
};
// Global because GL entry points are plain functions with no argument that could carry the state.
StubState s_stub;

// Covers the types listed here, so "vec4" gives GL_FLOAT_VEC4; any other type name is reported as
// GL_FLOAT.
GLenum GlTypeOf(const std::string& type) {
    static const std::map<std::string, GLenum> TYPES = {{"float", GL_FLOAT},     {"vec2", GL_FLOAT_VEC2},
                                                        {"vec3", GL_FLOAT_VEC3}, {"vec4", GL_FLOAT_VEC4},
                                                        {"mat4", GL_FLOAT_MAT4}, {"sampler2D", GL_SAMPLER_2D},
                                                        {"int", GL_INT}};
    const auto it = TYPES.find(type);
    return it == TYPES.end() ? GL_FLOAT : it->second;
}

// Left undefined, so only the function pointer types matched by the specialisation below can be
// stubbed.
template <class F>
struct Stub;
// Unpacks a function pointer type into its result and arguments, so Call has exactly the signature
// the table entry expects. It ignores its arguments and gives back a zero value, or nothing for
// void.
template <class R, class... A>
struct Stub<R (*)(A...)> {
    static R Call(A...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }
};

// Has to write real ids: an empty stub would leave the caller's array untouched, and the names
// read from it would mean nothing.
void StubGen(GLsizei n, GLuint* ids) {
    for (GLsizei i = 0; i < n; ++i) ids[i] = s_stub.nextId++;
}
GLuint StubCreateShader(GLenum stage) {
    const GLuint id = s_stub.nextId++;
    s_stub.shaders[id] = {stage, ""};
    return id;
}
GLuint StubCreateProgram() {
    return s_stub.nextId++;
}
// The lengths argument is ignored, so the parts must be null-terminated. A second call replaces
// the earlier source, as in GL.
void StubShaderSource(GLuint shader, GLsizei count, const GLchar* const* parts, const GLint*) {
    std::string text;
    for (GLsizei i = 0; i < count; ++i) text += parts[i];
    s_stub.shaders[shader].second = text;
}
void StubAttach(GLuint program, GLuint shader) {
    s_stub.attached[program].push_back(shader);
}
// Stands in for the linker by reading the attached sources line by line. A declaration is found
// only if it starts its line with the qualifier: "uniform vec4 _Color;" splits into uniform, vec4
// and "_Color;". Programs and shaders must be attached before this runs, as the lists are built
// once here.
void StubLink(GLuint program) {
    StubProgram p;
    for (GLuint shader : s_stub.attached[program]) {
        const auto& [stage, text] = s_stub.shaders[shader];
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string qualifier, type, name;
            words >> qualifier >> type >> name;
            // Lines of fewer than three words, such as a lone brace, cannot be a declaration.
            if (name.empty()) continue;
            // Cuts the semicolon and any array size, so "_Data[64];" is stored as "_Data".
            name = name.substr(0, name.find_first_of(";["));
            if (qualifier == "uniform") p.uniforms.emplace_back(name, GlTypeOf(type));
            // Inputs of other stages come from the stage before them and not from vertex buffers,
            // so they are not attributes.
            if (qualifier == "in" && stage == GL_VERTEX_SHADER)
                p.attributes.emplace_back(name, GlTypeOf(type));
        }
    }
    s_stub.programs[program] = p;
}
void StubShaderiv(GLuint, GLenum what, GLint* out) {
    *out = what == GL_COMPILE_STATUS ? GL_TRUE : 0;
}
// The two counts bound the indices that the active uniform and attribute queries below accept.
void StubProgramiv(GLuint program, GLenum what, GLint* out) {
    const StubProgram& p = s_stub.programs[program];
    *out = what == GL_LINK_STATUS         ? GL_TRUE
           : what == GL_ACTIVE_UNIFORMS   ? static_cast<GLint>(p.uniforms.size())
           : what == GL_ACTIVE_ATTRIBUTES ? static_cast<GLint>(p.attributes.size())
                                          : 0;
}
// Follows the GL convention: at most size - 1 characters, then a terminator that the length leaves
// out. With size 4, "_Color" becomes "_Co" and the length is 3. The size must be at least 1.
void CopyName(const std::string& name, GLsizei size, GLsizei* length, GLchar* out) {
    const size_t n = std::min(name.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, name.data(), n);
    out[n] = '\0';
    if (length) *length = static_cast<GLsizei>(n);
}
void StubActiveUniform(GLuint program, GLuint index, GLsizei size, GLsizei* length, GLint* count,
                       GLenum* type, GLchar* name) {
    // The index must lie below the count given by StubProgramiv. The array size is always answered
    // as 1, since the link scan drops the brackets.
    const auto& u = s_stub.programs[program].uniforms[index];
    CopyName(u.first, size, length, name);
    *count = 1;
    *type = u.second;
}
void StubActiveAttrib(GLuint program, GLuint index, GLsizei size, GLsizei* length, GLint* count, GLenum* type,
                      GLchar* name) {
    const auto& a = s_stub.programs[program].attributes[index];
    CopyName(a.first, size, length, name);
    *count = 1;
    *type = a.second;
}
// Returns the place in the list, or -1 for an unknown name, which is GL's own answer for a uniform
// that is not active.
GLint StubUniformLocation(GLuint program, const GLchar* name) {
    const auto& uniforms = s_stub.programs[program].uniforms;
    for (size_t i = 0; i < uniforms.size(); ++i) {
        if (uniforms[i].first == name) return static_cast<GLint>(i);
    }
    return -1;
}
// One location serves every attribute name; the stub draws read no vertex data through it.
GLint StubAttribLocation(GLuint, const GLchar*) {
    return engine::ATTRIBUTE_FIRST_FREE;
}
// A zero from the generic stub would read as an incomplete framebuffer.
GLenum StubFramebufferStatus(GLenum) {
    return GL_FRAMEBUFFER_COMPLETE;
}

// Every entry first gets a stub that does nothing, then the ones whose answers matter are
// replaced. The order counts, as the macro pass writes every entry and would undo earlier
// assignments.
engine::GlFunctions StubTable() {
    engine::GlFunctions gl;
#define RH_STUB(type, name) gl.name = &Stub<type>::Call;
    RH_GL_FUNCTIONS(RH_STUB)
#undef RH_STUB
    gl.GenBuffers = gl.GenTextures = gl.GenVertexArrays = gl.GenFramebuffers = gl.GenRenderbuffers = StubGen;
    gl.CreateShader = StubCreateShader;
    gl.CreateProgram = StubCreateProgram;
    gl.ShaderSource = StubShaderSource;
    gl.AttachShader = StubAttach;
    gl.LinkProgram = StubLink;
    gl.GetShaderiv = StubShaderiv;
    gl.GetProgramiv = StubProgramiv;
    gl.GetActiveUniform = StubActiveUniform;
    gl.GetActiveAttrib = StubActiveAttrib;
    gl.GetUniformLocation = StubUniformLocation;
    gl.GetAttribLocation = StubAttribLocation;
    gl.CheckFramebufferStatus = StubFramebufferStatus;
    return gl;
}

// --- the crowd ----------------------------------------------------------------------------------
struct Crowd {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;
    // One matrix list and one property block per draw call; entry i of a block's vector array
    // belongs to matrix i.
    std::vector<std::vector<engine::Matrix4x4>> matrices;
    std::vector<engine::MaterialPropertyBlock> blocks;

    Crowd() {
        mesh = engine::CrowdDemo::RepackBlendShape(
            *engine::Resources::Load<engine::Mesh>("Render/Meshes/Zombie"));
        material = engine::Resources::Load<engine::Material>("Render/Materials/Crowd");
        // The same seed in both benchmarks gives the same figures, which subtracting one result
        // from the other relies on.
        engine::Random::InitState(5);
        matrices.resize(CALLS);
        blocks.resize(CALLS);
        for (int c = 0; c < CALLS; ++c) {
            std::vector<engine::Vector4> data;
            for (int i = 0; i < PER_CALL; ++i) {
                // The demo's area, most of it in view.
                const engine::Vector3 p(engine::Random::Range(-17.0f, 17.0f), 0,
                                        engine::Random::Range(-5.0f, 21.0f));
                matrices[static_cast<size_t>(c)].push_back(engine::Matrix4x4::Translate(p));
                data.emplace_back(engine::Random::Value(), 1, 0, 0);
            }
            blocks[static_cast<size_t>(c)].SetVectorArray("_Data", std::move(data));
        }
    }
    // Sends the prepared matrices again each frame, so generating the crowd is not part of the
    // timing.
    void Queue() const {
        for (int c = 0; c < CALLS; ++c) {
            engine::Graphics::DrawMeshInstanced(mesh, 0, material, matrices[static_cast<size_t>(c)], PER_CALL,
                                                &blocks[static_cast<size_t>(c)],
                                                engine::ShadowCastingMode::Off, false);
        }
    }
};

// From height 30 and pitched down 55 degrees, the centre of the view meets the ground about 30 /
// tan 55 = 21 units ahead, near z = 3, within the crowd's -5 to 21.
void MakeCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform()->SetPosition({0, 30, -18});
    object->GetTransform()->SetEulerAngles({55, 0, 0});
    object->AddComponent<engine::Camera>();
}

// Instances drawn can be below 20,000 because culled figures are not issued, while the item count
// uses the number submitted.
void Report(benchmark::State& state, const engine::GlRenderer& gl) {
    state.counters["instances_drawn"] = gl.FrameStats().instancesDrawn;
    state.counters["draw_calls"] = gl.FrameStats().drawCalls;
    state.SetItemsProcessed(state.iterations() * CALLS * PER_CALL);
}

void BM_CrowdSubmit_StubGl(benchmark::State& state) {
    engine::RegisterRenderTypes();
    engine::World world;
    engine::Screen::SetSize(540, 960);
    MakeCamera();
    Crowd crowd;
    auto renderer = std::make_unique<engine::GlRenderer>(StubTable());
    // Taken before the pointer is moved. The move changes the owner and not the object's address,
    // so the reference holds while the system keeps this renderer.
    const engine::GlRenderer& gl = *renderer;
    auto& system = world.Service<engine::RenderSystem>();
    system.SetRenderer(std::move(renderer));
    for (auto _ : state) {
        crowd.Queue();
        system.Render();
        system.EndFrame();
    }
    Report(state, gl);
}
BENCHMARK(BM_CrowdSubmit_StubGl)->Unit(benchmark::kMicrosecond);

void BM_CrowdSubmit_Llvmpipe(benchmark::State& state) {
    engine::RegisterRenderTypes();
    std::string error;
    auto window = engine::Window::Open(true, 540, 960, error);
    if (!window) {
        // A machine that cannot open a context reports this benchmark as skipped, and the others
        // still run.
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    {
        // This inner scope ends before the window is destroyed, so the world and the crowd are
        // gone while the context still exists.
        engine::World world;
        engine::Screen::SetSize(540, 960);
        MakeCamera();
        Crowd crowd;
        auto renderer = engine::GlRenderer::Create(&engine::Window::GetProcAddress, error);
        // A second function table, loaded only to call Finish from the loop.
        engine::GlFunctions finish;
        std::string missing;
        if (!renderer || !finish.Load(&engine::Window::GetProcAddress, missing)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const engine::GlRenderer& gl = *renderer;
        auto& system = world.Service<engine::RenderSystem>();
        system.SetRenderer(std::move(renderer));
        for (auto _ : state) {
            crowd.Queue();
            system.Render();
            system.EndFrame();
            // Blocks until the submitted work is complete, so each iteration pays for its own
            // frame and none of it spills into the next.
            finish.Finish();
        }
        // Must come before the renderer is dropped on the next line, since gl refers to it.
        Report(state, gl);
        system.SetRenderer(nullptr);
    }
}
BENCHMARK(BM_CrowdSubmit_Llvmpipe)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
