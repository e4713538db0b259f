/*
 * Compiles a vertex and a fragment source into a linked GL program and records what that program
 * reads. Build compiles both stages, binds input names to fixed locations, links, and links a
 * second time when the program has inputs outside the fixed names. Reflect then asks the driver
 * for the active uniforms and attributes and turns them into the lists a renderer walks on each
 * draw: built-ins, property ids, texture units and instance inputs. Failures come back as a null
 * program with the driver's text appended to the log.
 */
#include "platform/render/GlProgram.h"

#include <cstring>

#include "platform/render/Shader.h"

namespace engine {

namespace {
constexpr const char* VERSION = "#version 330 core\n";

// Returns 0 on failure, after deleting the shader object and appending the driver's log under the
// name of its stage. The version line goes in as a separate first string because GLSL wants it
// ahead of everything else, so a source passed here must not carry its own.
GLuint Compile(const GlFunctions& gl, GLenum stage, const std::string& source, std::string& log) {
    const GLuint shader = gl.CreateShader(stage);
    const char* parts[2] = {VERSION, source.c_str()};
    gl.ShaderSource(shader, 2, parts, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One byte at least is kept even when the driver reports no log, so there is room for the
        // terminator that strlen looks for below.
        std::string text(static_cast<size_t>(length > 1 ? length : 1), '\0');
        gl.GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        text.resize(std::strlen(text.c_str()));
        log += std::string(stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + text;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

// Matches by exact, case-sensitive name. A uniform that is not in the table gets None and is
// treated by Reflect as a material property.
GlBuiltin BuiltinOf(const std::string& name) {
    static const struct {
        const char* name;
        GlBuiltin builtin;
    } NAMES[] = {{"u_view", GlBuiltin::View},
                 {"u_projection", GlBuiltin::Projection},
                 {"u_viewProjection", GlBuiltin::ViewProjection},
                 {"u_cameraPosition", GlBuiltin::CameraPosition},
                 {"u_time", GlBuiltin::Time},
                 {"u_viewport", GlBuiltin::Viewport},
                 {"u_lightDirection", GlBuiltin::LightDirection},
                 {"u_lightColor", GlBuiltin::LightColor},
                 {"u_ambient", GlBuiltin::Ambient},
                 {"u_screenSize", GlBuiltin::ScreenSize}};
    for (const auto& entry : NAMES) {
        if (name == entry.name) return entry.builtin;
    }
    return GlBuiltin::None;
}
}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const GlFunctions& gl, const std::string& vertex,
                                            const std::string& fragment, std::string& log) {
    // Both stages are compiled before either result is checked, so one failed build reports the
    // errors of both.
    const GLuint vs = Compile(gl, GL_VERTEX_SHADER, vertex, log);
    const GLuint fs = Compile(gl, GL_FRAGMENT_SHADER, fragment, log);
    if (!vs || !fs) {
        if (vs) gl.DeleteShader(vs);
        if (fs) gl.DeleteShader(fs);
        return nullptr;
    }
    const GLuint id = gl.CreateProgram();
    gl.AttachShader(id, vs);
    gl.AttachShader(id, fs);
    // Names that share a location are alternatives for the same slot: a_position and a_screen both
    // land on 0. GL ignores a bound name that the program does not declare, so the whole table can
    // be applied to any program.
    static const struct {
        GLuint location;
        const char* name;
    } FIXED[] = {
        {ATTRIBUTE_POSITION, "a_position"}, {ATTRIBUTE_NORMAL, "a_normal"}, {ATTRIBUTE_COLOR, "a_color"},
        {ATTRIBUTE_UV0, "a_uv0"},           {ATTRIBUTE_UV0 + 1, "a_uv1"},   {ATTRIBUTE_UV0 + 2, "a_uv2"},
        {ATTRIBUTE_UV0 + 3, "a_uv3"},       {ATTRIBUTE_MODEL, "a_model"},   {ATTRIBUTE_POSITION, "a_screen"},
        {ATTRIBUTE_UV0, "a_texcoord"},      {ATTRIBUTE_COLOR, "a_tint"}};
    // Location bindings take effect only at the next link, so they have to come before it.
    for (const auto& a : FIXED) gl.BindAttribLocation(id, a.location, a.name);
    gl.BindFragDataLocation(id, 0, "o_color");
    const auto link = [&]() {
        gl.LinkProgram(id);
        GLint ok = GL_FALSE;
        gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) return true;
        GLint length = 0;
        gl.GetProgramiv(id, GL_INFO_LOG_LENGTH, &length);
        std::string text(static_cast<size_t>(length > 1 ? length : 1), '\0');
        gl.GetProgramInfoLog(id, static_cast<GLsizei>(text.size()), nullptr, text.data());
        text.resize(std::strlen(text.c_str()));
        log += "link: " + text;
        return false;
    };
    bool linked = link();
    if (linked) {
        // Inputs fed from vector-array properties get the locations after the fixed ones; the
        // linker would otherwise put them wherever this program leaves a hole.
        GLint count = 0;
        gl.GetProgramiv(id, GL_ACTIVE_ATTRIBUTES, &count);
        GLuint next = ATTRIBUTE_FIRST_FREE;
        char name[256];
        for (GLint i = 0; i < count; ++i) {
            GLsizei length = 0;
            GLint size = 0;
            GLenum type = 0;
            gl.GetActiveAttrib(id, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
            const std::string attribute(name, static_cast<size_t>(length));
            // Inputs with the a_ prefix were placed by the table, and gl_ inputs such as
            // gl_VertexID cannot be bound.
            if (attribute.rfind("a_", 0) == 0 || attribute.rfind("gl_", 0) == 0) continue;
            gl.BindAttribLocation(id, next++, attribute.c_str());
        }
        // The new bindings need a second link. With two extra inputs they get 11 and 12; with
        // none, the first link stands.
        if (next != ATTRIBUTE_FIRST_FREE) linked = link();
    }
    // While still attached, the shaders are only marked for deletion; they go when the program
    // does.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    if (!linked) {
        gl.DeleteProgram(id);
        return nullptr;
    }
    std::unique_ptr<GlProgram> program(new GlProgram(gl, id));
    program->Reflect();
    return program;
}

GlProgram::~GlProgram() {
    if (m_id) m_gl.DeleteProgram(m_id);
}

// Runs once, right after a successful link. It makes the program current because Uniform1i acts on
// the program in use, and leaves no program bound at the end.
void GlProgram::Reflect() {
    m_gl.UseProgram(m_id);
    GLint count = 0;
    m_gl.GetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GlUniform u;
        m_gl.GetActiveUniform(m_id, static_cast<GLuint>(i), sizeof(name), &length, &u.size, &u.type, name);
        u.name.assign(name, static_cast<size_t>(length));
        // GL reports an array under its first element, so "u_points[0]" becomes "u_points", the
        // name that property lookups use.
        if (u.name.size() > 3 && u.name.compare(u.name.size() - 3, 3, "[0]") == 0)
            u.name.resize(u.name.size() - 3);
        u.location = m_gl.GetUniformLocation(m_id, u.name.c_str());
        // Active uniforms without a location, such as members of uniform blocks, cannot be set
        // through glUniform calls.
        if (u.location < 0) continue;
        u.builtin = BuiltinOf(u.name);
        // Built-ins keep propertyId at -1, which is how the property pass knows to skip them.
        if (u.builtin == GlBuiltin::None) u.propertyId = Shader::PropertyToID(u.name);
        // Units are handed out in reflection order from 0 and stored in the program once, so a
        // draw only has to bind textures to them.
        if (u.type == GL_SAMPLER_2D) {
            u.textureUnit = unit++;
            m_gl.Uniform1i(u.location, u.textureUnit);
        }
        m_uniforms.push_back(std::move(u));
    }
    m_gl.GetProgramiv(m_id, GL_ACTIVE_ATTRIBUTES, &count);
    for (GLint i = 0; i < count; ++i) {
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        m_gl.GetActiveAttrib(m_id, static_cast<GLuint>(i), sizeof(name), &length, &size, &type, name);
        const std::string attribute(name, static_cast<size_t>(length));
        if (attribute == "a_model") m_readsModel = true;
        if (attribute.rfind("a_", 0) == 0 || attribute.rfind("gl_", 0) == 0) continue;
        GlInstanceInput input;
        input.location = m_gl.GetAttribLocation(m_id, attribute.c_str());
        input.propertyId = Shader::PropertyToID(attribute);
        // Only inputs placed from the first free location on are fed per instance; a lower or
        // missing location is left out.
        if (input.location >= static_cast<GLint>(ATTRIBUTE_FIRST_FREE)) m_instanceInputs.push_back(input);
    }
    m_gl.UseProgram(0);
}

}  // namespace engine
