/*
 * Draws meshes and UI quads into an offscreen framebuffer that can then be read back or copied to
 * the window. BeginFrame clears the target, BeginCamera sets the view for the Draw calls after it,
 * and Draw culls and packs instances, sets uniforms and state, and issues one instanced call. UI
 * quads are only queued as they arrive; EndFrame draws them on top of the scene and lets unused
 * resources go. Programs are cached by shader uid, and m_applied mirrors the GL state so that
 * unchanged settings are not sent again. Calls need the GL context to be current.
 */
#include "platform/render/GlRenderer.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/render/BuiltinShaders.h"
#include "platform/render/Frustum.h"
#include "platform/render/GlProgram.h"
#include "platform/render/Material.h"
#include "platform/render/PropertySheet.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace engine {

// Arrays of Vector4 are handed to GL through a pointer to the first x, and instance matrices are
// copied as 16 floats. Padding in these types would shift every element after the first.
static_assert(sizeof(Vector3) == 12 && sizeof(Vector4) == 16 && sizeof(Color) == 16 &&
                  sizeof(Matrix4x4) == 64,
              "math types are uploaded as packed floats");

namespace {
// Passed with the current frame index to DropUnused at the end of each frame.
constexpr std::uint64_t KEEP_UNUSED_FRAMES = 120;
// Position x, y, then u, v, then r, g, b, a. The attribute offsets in the constructor and the
// insert in DrawUiQuad have to agree with this layout.
constexpr int UI_FLOATS_PER_VERTEX = 8;

// Serves stencil compares, depth tests and depth tests read from a float property, which is why it
// takes a plain int and gives unknown codes a result too.
GLenum CompareToGl(int code) {
    switch (code) {
        case 1:
            return GL_NEVER;
        case 2:
            return GL_LESS;
        case 3:
            return GL_EQUAL;
        case 4:
            return GL_LEQUAL;
        case 5:
            return GL_GREATER;
        case 6:
            return GL_NOTEQUAL;
        case 7:
            return GL_GEQUAL;
        default:
            return GL_ALWAYS;  // 8, and 0 (no test)
    }
}

GLenum StencilOpToGl(StencilOp op) {
    switch (op) {
        case StencilOp::Keep:
            return GL_KEEP;
        case StencilOp::Zero:
            return GL_ZERO;
        case StencilOp::Replace:
            return GL_REPLACE;
        case StencilOp::IncrementSaturate:
            return GL_INCR;
        case StencilOp::DecrementSaturate:
            return GL_DECR;
        case StencilOp::Invert:
            return GL_INVERT;
        case StencilOp::IncrementWrap:
            return GL_INCR_WRAP;
        case StencilOp::DecrementWrap:
            return GL_DECR_WRAP;
    }
    return GL_KEEP;
}

// Compares every field even when both states are disabled. Two disabled states that differ
// elsewhere count as different, which costs a repeated GL call but changes nothing on screen.
bool SameStencil(const StencilState& a, const StencilState& b) {
    return a.enabled == b.enabled && a.reference == b.reference && a.compare == b.compare &&
           a.pass == b.pass && a.fail == b.fail && a.depthFail == b.depthFail && a.readMask == b.readMask &&
           a.writeMask == b.writeMask;
}

// The per-draw sheet wins over the material. An entry found there is returned whatever its kind,
// so it hides the material's entry of the same id, and callers check the kind themselves. Null
// means neither has it.
const PropertySheet::Entry* Lookup(const PropertySheet* properties, const Material& material, int id) {
    if (properties) {
        if (const auto* entry = properties->Find(id)) return entry;
    }
    return material.FindProperty(id);
}
}  // namespace

namespace {
// Keeps the libraries the GL context brought in (driver, dispatch, compiler) mapped until the
// process ends. Mesa leaves allocations behind when a context goes; with its libraries unmapped the
// leak checker can no longer name them (so the suppressions for them cannot apply) and the report
// would blame nobody in particular.
int PinLibrary(struct dl_phdr_info* info, size_t, void*) {
    // Only entries with an absolute path are pinned, which leaves out the main program with its
    // empty name. RTLD_NOLOAD keeps dlopen from loading anything new; it just adds the no-delete
    // flag to a library that is already mapped.
    if (info->dlpi_name && info->dlpi_name[0] == '/')
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // A non-zero result would stop the walk over the remaining libraries.
    return 0;
}
}  // namespace

// Returns null and names what is missing in `error` when the context cannot supply the needed
// functions. The context has to exist by now, because only libraries already mapped get pinned.
std::unique_ptr<GlRenderer> GlRenderer::Create(GlFunctions::Loader loader, std::string& error) {
    dl_iterate_phdr(PinLibrary, nullptr);
    GlFunctions gl;
    std::string missing;
    if (!gl.Load(loader, missing)) {
        error = "the OpenGL context lacks " + missing;
        return nullptr;
    }
    return std::make_unique<GlRenderer>(gl);
}

// Sets up what lives as long as the renderer: the instance buffer, the UI vertex layout and the
// two programs needed from the start. The framebuffer is left to the first BeginFrame, when its
// size is known.
GlRenderer::GlRenderer(const GlFunctions& gl) : m_gl(gl), m_resources(m_gl) {
    m_gl.GenBuffers(1, &m_instanceBuffer);
    m_gl.GenVertexArrays(1, &m_uiVao);
    m_gl.GenBuffers(1, &m_uiVbo);
    m_gl.BindVertexArray(m_uiVao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    // The stride is 8 floats, 32 bytes: position at byte 0, texture coordinates at 8, colour at
    // 16. The vertex array remembers m_uiVbo from the pointer calls, so the buffer must be bound
    // before them.
    const GLsizei stride = UI_FLOATS_PER_VERTEX * sizeof(float);
    m_gl.EnableVertexAttribArray(ATTRIBUTE_POSITION);
    m_gl.VertexAttribPointer(ATTRIBUTE_POSITION, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    m_gl.EnableVertexAttribArray(ATTRIBUTE_UV0);
    m_gl.VertexAttribPointer(ATTRIBUTE_UV0, 2, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<const void*>(2 * sizeof(float)));
    m_gl.EnableVertexAttribArray(ATTRIBUTE_COLOR);
    m_gl.VertexAttribPointer(ATTRIBUTE_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                             reinterpret_cast<const void*>(4 * sizeof(float)));
    m_gl.BindVertexArray(0);
    // Meshes without colours read white.
    m_gl.VertexAttrib4f(ATTRIBUTE_COLOR, 1.0f, 1.0f, 1.0f, 1.0f);
    // Front faces wind clockwise on screen.
    m_gl.FrontFace(GL_CW);
    // The placeholder comes first because ProgramFor hands it out for any later shader that fails
    // to build.
    m_placeholder = ProgramFor(*Shader::Placeholder());
    m_uiProgram = ProgramFor(*BuiltinShaders::Ui());
}

// The programs are cleared by hand so that their GL objects go here, together with the others. The
// framebuffer objects may never have been made, since only EnsureFramebuffer creates them.
GlRenderer::~GlRenderer() {
    m_programs.clear();
    m_gl.DeleteBuffers(1, &m_instanceBuffer);
    m_gl.DeleteBuffers(1, &m_uiVbo);
    m_gl.DeleteVertexArrays(1, &m_uiVao);
    if (m_fbo) m_gl.DeleteFramebuffers(1, &m_fbo);
    if (m_colorBuffer) m_gl.DeleteRenderbuffers(1, &m_colorBuffer);
    if (m_depthStencil) m_gl.DeleteRenderbuffers(1, &m_depthStencil);
}

// Builds a shader's program on first use and keeps the outcome under its uid. A failure is
// remembered as well, so a broken shader is compiled and logged once instead of on every draw, and
// its draws use the placeholder from then on.
GlProgram* GlRenderer::ProgramFor(const Shader& shader) {
    ProgramEntry& entry = m_programs[shader.Uid()];
    if (entry.program) return entry.program.get();
    if (entry.failed) return m_placeholder;
    std::string log;
    entry.program = GlProgram::Build(m_gl, shader.VertexSource(), shader.FragmentSource(), log);
    if (entry.program) return entry.program.get();
    entry.failed = true;
    const std::string where = shader.GetResourcePath().empty() ? shader.GetName() : shader.GetResourcePath();
    Log::Error("shader '" + where + "' does not compile; its draws are magenta:\n" + log);
    return m_placeholder;
}

// Makes the offscreen target match the requested size and returns at once when it already does. On
// a resize the same GL names get new storage, so the old picture is lost; BeginFrame clears right
// afterwards.
void GlRenderer::EnsureFramebuffer(int width, int height) {
    // A minimised window can report 0 by 0, and a framebuffer with an empty attachment is
    // incomplete.
    width = std::max(1, width);
    height = std::max(1, height);
    if (m_fbo && width == m_width && height == m_height) return;
    if (!m_fbo) {
        m_gl.GenFramebuffers(1, &m_fbo);
        m_gl.GenRenderbuffers(1, &m_colorBuffer);
        m_gl.GenRenderbuffers(1, &m_depthStencil);
    }
    m_width = width;
    m_height = height;
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
    m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    m_gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    m_gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    m_gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                 m_depthStencil);
    if (m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("the frame's framebuffer is incomplete; nothing will show");
    }
}

// glClear obeys the write masks. After a material with depth writes off, for example, a depth
// clear would do nothing. Opening the masks here bypasses m_applied, so the mirror is marked
// invalid and the next ApplyState sends everything again.
void GlRenderer::ResetStateForClear() {
    m_gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_gl.DepthMask(GL_TRUE);
    m_gl.StencilMask(0xFF);
    m_applied.valid = false;
}

// Opens a frame, closing one that is still open so that its queued UI is drawn before the target
// is cleared.
void GlRenderer::BeginFrame(const FrameInfo& frame) {
    if (m_frameOpen) EndFrame();
    m_frame = frame;
    // The frame index is the stamp given to meshes and textures on use, which DropUnused later
    // compares against.
    ++m_frameIndex;
    m_stats = Stats();
    EnsureFramebuffer(frame.width, frame.height);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    m_gl.Viewport(0, 0, m_width, m_height);
    // Clears are also cut by the scissor, so it has to be off for the whole target to be cleared.
    m_gl.Disable(GL_SCISSOR_TEST);
    ResetStateForClear();
    m_gl.ClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    m_gl.ClearDepth(1.0);
    m_gl.ClearStencil(0);
    m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_uiVertices.clear();
    m_uiBatches.clear();
    m_frameOpen = true;
}

// Starts a camera pass. Viewport and scissor both take the camera's rectangle: the viewport maps
// the picture into it, and the scissor keeps the clear from touching the rest of the target.
void GlRenderer::BeginCamera(const CameraView& camera) {
    m_camera = camera;
    m_frustum = Frustum::FromViewProjection(camera.viewProjection);
    // A new serial makes each program's stored one stale, so every program gets its built-ins
    // again on its first draw in this pass. Time and light values from BeginFrame reach the
    // programs by the same route, so they too wait for a BeginCamera.
    ++m_cameraSerial;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    // Halves round away from zero, so an x of 100.5 becomes 101.
    const int x = static_cast<int>(std::lround(camera.pixelRect.x));
    const int y = static_cast<int>(std::lround(camera.pixelRect.y));
    const int w = static_cast<int>(std::lround(camera.pixelRect.width));
    const int h = static_cast<int>(std::lround(camera.pixelRect.height));
    m_gl.Viewport(x, y, w, h);
    m_gl.Enable(GL_SCISSOR_TEST);
    m_gl.Scissor(x, y, w, h);
    if (camera.clearFlags != ClearFlags::Nothing) {
        ResetStateForClear();
        // Any flag other than Nothing clears depth and stencil; only SolidColor clears the colour
        // as well, so other modes draw over what is already there.
        GLbitfield mask = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        if (camera.clearFlags == ClearFlags::SolidColor) {
            m_gl.ClearColor(camera.background.r, camera.background.g, camera.background.b,
                            camera.background.a);
            mask |= GL_COLOR_BUFFER_BIT;
        }
        m_gl.Clear(mask);
    }
    // The depth test stays enabled for the pass, since GL writes no depth while it is off. A
    // material without a test gets GL_ALWAYS instead and can still write depth.
    m_gl.Enable(GL_DEPTH_TEST);
}

void GlRenderer::EndCamera() {
    m_gl.Disable(GL_SCISSOR_TEST);
}

// Sends only the settings that differ from m_applied, or all of them when the mirror is invalid.
// Code that changes one of these settings directly must clear m_applied.valid, or a later draw
// will skip a call it needs. depthFunc is passed separately because a property may override the
// material's own test.
void GlRenderer::ApplyState(const RenderState& state, GLenum depthFunc) {
    const bool all = !m_applied.valid;
    if (all || state.blend != m_applied.blend) {
        switch (state.blend) {
            case BlendMode::Opaque:
                m_gl.Disable(GL_BLEND);
                break;
            case BlendMode::Alpha:
                m_gl.Enable(GL_BLEND);
                // Alpha has its own factors so that the target's coverage stays right. Source
                // alpha 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1; using the colour factors
                // for alpha would give 0.25 + 0.5 = 0.75.
                m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                m_gl.Enable(GL_BLEND);
                // Light is added to the colour, while the target's alpha is kept as it was.
                m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
            case BlendMode::Premultiplied:
                m_gl.Enable(GL_BLEND);
                // The colour already contains its alpha, so it is not multiplied a second time.
                m_gl.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
        }
    }
    if (all || state.cull != m_applied.cull) {
        if (state.cull == CullMode::Off) {
            m_gl.Disable(GL_CULL_FACE);
        } else {
            m_gl.Enable(GL_CULL_FACE);
            m_gl.CullFace(state.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    if (all || state.depthWrite != m_applied.depthWrite)
        m_gl.DepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    if (all || depthFunc != m_applied.depthFunc) m_gl.DepthFunc(depthFunc);
    if (all || state.colorWrite != m_applied.colorWrite) {
        const GLboolean on = state.colorWrite ? GL_TRUE : GL_FALSE;
        m_gl.ColorMask(on, on, on, on);
    }
    if (all || !SameStencil(state.stencil, m_applied.stencil)) {
        const StencilState& s = state.stencil;
        if (s.enabled) {
            m_gl.Enable(GL_STENCIL_TEST);
            m_gl.StencilFunc(CompareToGl(static_cast<int>(s.compare)), s.reference,
                             static_cast<GLuint>(s.readMask));
            m_gl.StencilOp(StencilOpToGl(s.fail), StencilOpToGl(s.depthFail), StencilOpToGl(s.pass));
            m_gl.StencilMask(static_cast<GLuint>(s.writeMask));
        } else {
            m_gl.Disable(GL_STENCIL_TEST);
            m_gl.StencilMask(0xFF);
        }
    }
    m_applied.valid = true;
    m_applied.blend = state.blend;
    m_applied.cull = state.cull;
    m_applied.depthWrite = state.depthWrite;
    m_applied.depthFunc = depthFunc;
    m_applied.colorWrite = state.colorWrite;
    m_applied.stencil = state.stencil;
}

namespace {
// Sends as many components as the uniform's declared type takes, because GL rejects a call that
// does not match the type. Types not listed, matrices among them, are left untouched. The program
// must be in use.
void SetValue(const GlFunctions& gl, const GlUniform& u, Vector4 v) {
    switch (u.type) {
        case GL_FLOAT:
            gl.Uniform1f(u.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            gl.Uniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            gl.Uniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            gl.Uniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
        case GL_BOOL:
            // Rounding instead of truncating keeps a stored 2.9999 from turning into 2.
            gl.Uniform1i(u.location, static_cast<GLint>(std::lround(v.x)));
            break;
        default:
            break;
    }
}
}  // namespace

// Uploads the camera and frame values the program asks for by built-in name. Uniforms are stored
// per program, so once per program and camera pass is enough; the serial noted here lets Draw skip
// the call until the next pass. The program must already be in use.
void GlRenderer::SetGlobals(GlProgram& program) {
    program.m_globalsSerial = m_cameraSerial;
    for (const GlUniform& u : program.Uniforms()) {
        switch (u.builtin) {
            case GlBuiltin::None:
                break;
            case GlBuiltin::View:
                m_gl.UniformMatrix4fv(u.location, 1, GL_FALSE, m_camera.view.m);
                break;
            case GlBuiltin::Projection:
                m_gl.UniformMatrix4fv(u.location, 1, GL_FALSE, m_camera.projection.m);
                break;
            case GlBuiltin::ViewProjection:
                m_gl.UniformMatrix4fv(u.location, 1, GL_FALSE, m_camera.viewProjection.m);
                break;
            case GlBuiltin::CameraPosition:
                SetValue(m_gl, u, Vector4(m_camera.position));
                break;
            case GlBuiltin::Time:
                SetValue(m_gl, u, Vector4(m_frame.time, 0, 0, 0));
                break;
            case GlBuiltin::Viewport:
                SetValue(m_gl, u,
                         Vector4(m_camera.pixelRect.x, m_camera.pixelRect.y, m_camera.pixelRect.width,
                                 m_camera.pixelRect.height));
                break;
            case GlBuiltin::LightDirection:
                SetValue(m_gl, u, Vector4(m_frame.lightDirection.Normalized()));
                break;
            case GlBuiltin::LightColor:
                SetValue(m_gl, u,
                         Vector4(m_frame.lightColor.r, m_frame.lightColor.g, m_frame.lightColor.b, 1));
                break;
            case GlBuiltin::Ambient:
                SetValue(m_gl, u,
                         Vector4(m_frame.ambientColor.r, m_frame.ambientColor.g, m_frame.ambientColor.b, 1));
                break;
            case GlBuiltin::ScreenSize:
                SetValue(m_gl, u, Vector4(static_cast<float>(m_width), static_cast<float>(m_height), 0, 0));
                break;
        }
    }
}

// Fills every uniform that has a property id, from the draw's sheet first and then the material.
// Built-ins have no id and are skipped. The program must be in use.
void GlRenderer::SetProperties(GlProgram& program, const Material& material,
                               const PropertySheet* properties) {
    // Textures first (an upload binds unit 0), then the values and the units.
    GLuint textures[16] = {};
    for (const GlUniform& u : program.Uniforms()) {
        if (u.propertyId < 0 || u.type != GL_SAMPLER_2D || u.textureUnit < 0 || u.textureUnit >= 16) continue;
        const Texture2D* texture = nullptr;
        Vector4 fallback(1, 1, 1, 1);
        // Unlike Lookup, this moves on to the material when the sheet's entry is not a texture or
        // holds none. The fallback colour comes from the last texture entry seen: an entry without
        // a texture but with a red value gives a solid red one, and with no entry at all the
        // result is white.
        if (properties) {
            if (const auto* e = properties->Find(u.propertyId);
                e && e->kind == PropertySheet::Kind::Texture) {
                texture = e->texture.get();
                fallback = e->value;
            }
        }
        if (!texture) {
            if (const auto* e = material.FindProperty(u.propertyId);
                e && e->kind == PropertySheet::Kind::Texture) {
                texture = e->texture.get();
                fallback = e->value;
            }
        }
        textures[u.textureUnit] =
            texture ? m_resources.Texture(texture, m_frameIndex) : m_resources.SolidTexture(fallback);
    }
    for (const GlUniform& u : program.Uniforms()) {
        if (u.propertyId < 0) continue;
        if (u.type == GL_SAMPLER_2D) {
            if (u.textureUnit < 0 || u.textureUnit >= 16) continue;
            m_gl.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.textureUnit));
            m_gl.BindTexture(GL_TEXTURE_2D, textures[u.textureUnit]);
            continue;
        }
        const PropertySheet::Entry* entry = Lookup(properties, material, u.propertyId);
        if (u.size > 1 && u.type == GL_FLOAT_VEC4) {
            if (entry && entry->kind == PropertySheet::Kind::VectorArray && entry->array &&
                !entry->array->empty()) {
                // The count is limited by both sides: 10 vectors for an array of 8 send 8, and 5
                // vectors send 5 and leave the rest as they are.
                const GLsizei n =
                    static_cast<GLsizei>(std::min<size_t>(static_cast<size_t>(u.size), entry->array->size()));
                m_gl.Uniform4fv(u.location, n, &(*entry->array)[0].x);
            }
            continue;
        }
        // A property that is missing or of another kind still gets a default Vector4. Without
        // that, the program would keep the value from the previous material that used it.
        const bool plain = entry && (entry->kind == PropertySheet::Kind::Float ||
                                     entry->kind == PropertySheet::Kind::Vector);
        SetValue(m_gl, u, plain ? entry->value : Vector4());
    }
}

// Draws one submesh for many instances in a single call. Commands outside a frame, with missing
// parts or with a bad submesh index are dropped silently. The program is fetched before culling
// because its instance inputs decide how each instance is packed.
void GlRenderer::Draw(const DrawCommand& command) {
    if (!m_frameOpen || !command.mesh || !command.material || !command.matrices || command.instanceCount <= 0)
        return;
    const GlResources::MeshEntry* mesh = m_resources.Mesh(*command.mesh, m_frameIndex);
    if (!mesh || command.subMesh < 0 || command.subMesh >= static_cast<int>(mesh->subMeshes.size())) return;
    const GlResources::SubMesh& sub = mesh->subMeshes[static_cast<size_t>(command.subMesh)];
    if (!sub.valid || sub.count == 0) return;
    const Material& material = *command.material;
    GlProgram* program = ProgramFor(*material.GetShader());
    if (!program) return;
    const RenderState& state = material.GetRenderState();

    // Cull each instance against the camera and pack the visible ones.
    const auto& inputs = program->InstanceInputs();
    const std::vector<Vector4>* arrays[8] = {};
    // At most 8 extra inputs are fed, the size of the array above.
    const size_t inputCount = std::min<size_t>(inputs.size(), 8);
    for (size_t k = 0; k < inputCount; ++k) {
        const auto* e = Lookup(command.properties, material, inputs[k].propertyId);
        if (e && e->kind == PropertySheet::Kind::VectorArray && e->array) arrays[k] = e->array.get();
    }
    // Counted in floats: a matrix plus one vec4 per input. Two inputs give 16 + 8 = 24 floats, 96
    // bytes per instance.
    const size_t stride = 16 + 4 * inputCount;
    // Sized for the case where every instance is visible, so the write pointer below stays valid
    // through the loop. Only the packed front part is uploaded.
    m_instanceData.resize(static_cast<size_t>(command.instanceCount) * stride);
    const Vector4* planes = m_frustum.Planes();
    const Vector3 c = mesh->center;
    const float radius = mesh->radius * state.boundsScale;
    float* out = m_instanceData.data();
    int visible = 0;
    for (int i = 0; i < command.instanceCount; ++i) {
        const float* m = command.matrices[i].m;
        // The matrix is stored by columns with the translation in elements 12 to 14. This moves
        // the centre of the mesh's bounding sphere into world space.
        const float x = m[0] * c.x + m[4] * c.y + m[8] * c.z + m[12];
        const float y = m[1] * c.x + m[5] * c.y + m[9] * c.z + m[13];
        const float z = m[2] * c.x + m[6] * c.y + m[10] * c.z + m[14];
        // The largest squared column length is the strongest axis scale. A scale of (1, 2, 3)
        // gives s = 9, so a radius of 0.5 becomes 1.5 and the sphere still encloses the stretched
        // mesh.
        const float s =
            std::max({m[0] * m[0] + m[1] * m[1] + m[2] * m[2], m[4] * m[4] + m[5] * m[5] + m[6] * m[6],
                      m[8] * m[8] + m[9] * m[9] + m[10] * m[10]});
        const float r = radius * std::sqrt(s);
        bool inside = true;
        for (int p = 0; p < 6 && inside; ++p) {
            // An instance is dropped only when its sphere lies wholly behind one plane. With
            // radius 1.5, a centre 1 unit behind is kept and one 2 units behind is not. This
            // relies on planes that face inwards and have unit normals.
            inside = planes[p].x * x + planes[p].y * y + planes[p].z * z + planes[p].w >= -r;
        }
        if (!inside) continue;
        std::memcpy(out, m, 16 * sizeof(float));
        out += 16;
        for (size_t k = 0; k < inputCount; ++k) {
            // The arrays are read by the instance's index in the command, not by its packed
            // position, so the survivors keep their own values when earlier instances are culled.
            // Indices past the end get a default vector.
            const Vector4 v = arrays[k] && static_cast<size_t>(i) < arrays[k]->size()
                                  ? (*arrays[k])[static_cast<size_t>(i)]
                                  : Vector4();
            out[0] = v.x;
            out[1] = v.y;
            out[2] = v.z;
            out[3] = v.w;
            out += 4;
        }
        ++visible;
    }
    // Counted before the early return, so fully culled draws still show up as submitted.
    m_stats.instancesSubmitted += command.instanceCount;
    if (visible == 0) return;

    if (m_boundProgram != program) {
        m_gl.UseProgram(program->Id());
        m_boundProgram = program;
    }
    // Uniform calls act on the program in use, so both of these come after it has been bound.
    if (program->m_globalsSerial != m_cameraSerial) SetGlobals(*program);
    SetProperties(*program, material, command.properties);
    GLenum depthFunc = CompareToGl(static_cast<int>(state.depthTest));
    // A float property can replace the material's depth test with the same codes: a value of 4
    // selects GL_LEQUAL. Entries of other kinds are ignored.
    if (state.depthTestProperty >= 0) {
        const auto* e = Lookup(command.properties, material, state.depthTestProperty);
        if (e && e->kind == PropertySheet::Kind::Float)
            depthFunc = CompareToGl(static_cast<int>(std::lround(e->value.x)));
    }
    ApplyState(state, depthFunc);

    // The instance pointers are recorded in the mesh's own vertex array. They are set again on
    // every draw because the stride and the inputs depend on the program, and one mesh can be
    // drawn with several.
    m_gl.BindVertexArray(mesh->vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // Replacing the whole store on each draw lets the driver hand out fresh memory instead of
    // waiting for earlier draws that still read the old contents.
    m_gl.BufferData(GL_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(static_cast<size_t>(visible) * stride * sizeof(float)),
                    m_instanceData.data(), GL_STREAM_DRAW);
    const GLsizei bytes = static_cast<GLsizei>(stride * sizeof(float));
    // A mat4 input takes four locations, one per column, here at byte offsets 0, 16, 32 and 48.
    // The divisor of 1 moves on once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        const GLuint location = ATTRIBUTE_MODEL + column;
        m_gl.EnableVertexAttribArray(location);
        m_gl.VertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, bytes,
            reinterpret_cast<const void*>(static_cast<size_t>(column) * 4 * sizeof(float)));
        m_gl.VertexAttribDivisor(location, 1);
    }
    for (size_t k = 0; k < inputCount; ++k) {
        const GLuint location = static_cast<GLuint>(inputs[k].location);
        m_gl.EnableVertexAttribArray(location);
        // The extra inputs follow the matrix: the first at byte 64, the second at 80.
        m_gl.VertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, bytes,
                                 reinterpret_cast<const void*>((16 + 4 * k) * sizeof(float)));
        m_gl.VertexAttribDivisor(location, 1);
    }
    m_gl.DrawElementsInstanced(GL_TRIANGLES, sub.count, GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(sub.offset), visible);
    // The vertex array outlives this draw, and the next program used with the mesh may not have
    // these inputs, so they must not stay enabled.
    for (size_t k = 0; k < inputCount; ++k)
        m_gl.DisableVertexAttribArray(static_cast<GLuint>(inputs[k].location));
    ++m_stats.drawCalls;
    m_stats.instancesDrawn += visible;
}

// Queues a quad for FlushUi as two triangles. It joins the last batch when texture and clip match
// and otherwise opens a new one. Only the last batch is compared, because joining an earlier one
// would change which quad ends up on top.
void GlRenderer::DrawUiQuad(const UiQuad& quad) {
    if (!m_frameOpen) return;
    const GLuint texture = m_resources.Texture(quad.texture, m_frameIndex);
    int clip[4] = {0, 0, 0, 0};
    if (quad.clipped) {
        // The clip grows outwards to whole pixels: 10.3 to 20.2 becomes a start of 10 and a width
        // of 21 - 10 = 11. Negative sizes are raised to 0, since glScissor rejects them.
        clip[0] = static_cast<int>(std::floor(quad.clip.x));
        clip[1] = static_cast<int>(std::floor(quad.clip.y));
        clip[2] = std::max(0, static_cast<int>(std::ceil(quad.clip.xMax())) - clip[0]);
        clip[3] = std::max(0, static_cast<int>(std::ceil(quad.clip.yMax())) - clip[1]);
    }
    const bool sameAsLast = !m_uiBatches.empty() && m_uiBatches.back().texture == texture &&
                            m_uiBatches.back().clipped == quad.clipped &&
                            (!quad.clipped || std::equal(clip, clip + 4, m_uiBatches.back().clip));
    if (!sameAsLast) {
        UiBatch batch;
        batch.texture = texture;
        batch.clipped = quad.clipped;
        std::copy(clip, clip + 4, batch.clip);
        // The index of the batch's first vertex: after two quads the list holds 96 floats, so the
        // next batch starts at 96 / 8 = 12.
        batch.first = static_cast<GLint>(m_uiVertices.size() / UI_FLOATS_PER_VERTEX);
        m_uiBatches.push_back(batch);
    }
    // The corners have to run around the quad; the two triangles then share the diagonal from 0 to
    // 2.
    static const int ORDER[6] = {0, 1, 2, 0, 2, 3};
    for (int corner : ORDER) {
        const Vector2 p = quad.corners[corner], uv = quad.uvs[corner];
        m_uiVertices.insert(m_uiVertices.end(),
                            {p.x, p.y, uv.x, uv.y, quad.color.r, quad.color.g, quad.color.b, quad.color.a});
    }
    m_uiBatches.back().count += 6;
}

// Draws the queued quads over the whole target in the order they came in, then empties the queue.
// It sets GL state directly instead of going through ApplyState, and so has to mark the mirror
// invalid before it returns.
void GlRenderer::FlushUi() {
    if (m_uiBatches.empty() || !m_uiProgram) return;
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    m_gl.Viewport(0, 0, m_width, m_height);
    // The UI is layered by order alone, so depth, stencil and culling are off; a flipped quad
    // still shows.
    m_gl.Disable(GL_DEPTH_TEST);
    m_gl.Disable(GL_CULL_FACE);
    m_gl.Disable(GL_STENCIL_TEST);
    m_gl.Enable(GL_BLEND);
    m_gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_gl.UseProgram(m_uiProgram->Id());
    m_boundProgram = m_uiProgram;
    // The target size is set here rather than through SetGlobals, as a frame with only UI has no
    // camera pass to trigger that.
    for (const GlUniform& u : m_uiProgram->Uniforms()) {
        if (u.builtin == GlBuiltin::ScreenSize)
            m_gl.Uniform2f(u.location, static_cast<float>(m_width), static_cast<float>(m_height));
    }
    m_gl.BindVertexArray(m_uiVao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_uiVbo);
    m_gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_uiVertices.size() * sizeof(float)),
                    m_uiVertices.data(), GL_STREAM_DRAW);
    // Reflection gives a program's first sampler unit 0, so that is where each batch's texture
    // goes.
    m_gl.ActiveTexture(GL_TEXTURE0);
    for (const UiBatch& batch : m_uiBatches) {
        if (batch.clipped) {
            // Nothing can show through an empty clip, so the batch is skipped.
            if (batch.clip[2] == 0 || batch.clip[3] == 0) continue;
            m_gl.Enable(GL_SCISSOR_TEST);
            m_gl.Scissor(batch.clip[0], batch.clip[1], batch.clip[2], batch.clip[3]);
        } else {
            m_gl.Disable(GL_SCISSOR_TEST);
        }
        m_gl.BindTexture(GL_TEXTURE_2D, batch.texture);
        m_gl.DrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    m_gl.Disable(GL_SCISSOR_TEST);
    m_gl.BindVertexArray(0);
    // Depth testing goes back on because ApplyState never switches it itself.
    m_gl.Enable(GL_DEPTH_TEST);
    m_applied.valid = false;
    m_uiVertices.clear();
    m_uiBatches.clear();
}

// Closes the frame, and does nothing when none is open, so the other methods can call it freely.
// The UI goes first: its batches hold texture names taken when the quads were queued, and those
// must still exist when they are drawn.
void GlRenderer::EndFrame() {
    if (!m_frameOpen) return;
    FlushUi();
    m_frameOpen = false;
    m_resources.DropUnused(m_frameIndex, KEEP_UNUSED_FRAMES);
}

// Ends an open frame first so that the UI is part of the picture. Returns false, with the outputs
// untouched, before the first frame has created the target. GL delivers rows from the bottom up.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    if (!m_fbo) return false;
    EndFrame();
    width = m_width;
    height = m_height;
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    // Rows are packed without padding, which is what the width * height * 4 buffer size assumes.
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    m_gl.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return true;
}

// Copies the finished frame to the window's framebuffer, stretching it when the sizes differ.
// Swapping the buffers is left to the caller. Without a first frame there is nothing to copy.
void GlRenderer::PresentTo(int windowWidth, int windowHeight) {
    if (!m_fbo) return;
    EndFrame();
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_fbo);
    m_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor cuts blits too, and would leave part of the window unpainted.
    m_gl.Disable(GL_SCISSOR_TEST);
    const bool same = windowWidth == m_width && windowHeight == m_height;
    // Equal sizes copy pixel for pixel; the linear filter is used only for scaling.
    m_gl.BlitFramebuffer(0, 0, m_width, m_height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                         same ? GL_NEAREST : GL_LINEAR);
    // The offscreen target is bound again for both reading and drawing, so later calls do not land
    // in the window.
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_fbo);
}

}  // namespace engine
