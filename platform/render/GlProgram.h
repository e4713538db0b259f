#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlFunctions.h"

namespace engine {

// Fixed vertex input locations (shaders name them a_position, a_normal... see Shader.h).
enum GlAttribute : GLuint {
    ATTRIBUTE_POSITION = 0,
    ATTRIBUTE_NORMAL = 1,
    ATTRIBUTE_COLOR = 2,
    ATTRIBUTE_UV0 = 3,    // a_uv0..a_uv3 are 3..6
    ATTRIBUTE_MODEL = 7,  // the per-instance matrix takes 7..10
    ATTRIBUTE_FIRST_FREE = 11,
};

// The uniforms the back end fills itself.
enum class GlBuiltin {
    None,
    View,
    Projection,
    ViewProjection,
    CameraPosition,
    Time,
    Viewport,
    LightDirection,
    LightColor,
    Ambient,
    ScreenSize
};

struct GlUniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    GLint size = 1;
    int propertyId = -1;
    GlBuiltin builtin = GlBuiltin::None;
    int textureUnit = -1;  // for samplers
};

// A per-instance vertex input fed from a vector-array property.
struct GlInstanceInput {
    GLint location = -1;
    int propertyId = -1;
};

// A linked program and what it reads.
class GlProgram {
public:
    // Null with the compiler's or linker's log in `log` when the stages do not build.
    static std::unique_ptr<GlProgram> Build(const GlFunctions& gl, const std::string& vertex,
                                            const std::string& fragment, std::string& log);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return m_id; }
    const std::vector<GlUniform>& Uniforms() const { return m_uniforms; }
    const std::vector<GlInstanceInput>& InstanceInputs() const { return m_instanceInputs; }
    bool ReadsModel() const { return m_readsModel; }

    // Which camera pass last set the built-in uniforms (they change once per camera).
    std::uint64_t m_globalsSerial = 0;

private:
    GlProgram(const GlFunctions& gl, GLuint id) : m_gl(gl), m_id(id) {}
    void Reflect();

    const GlFunctions& m_gl;
    GLuint m_id = 0;
    std::vector<GlUniform> m_uniforms;
    std::vector<GlInstanceInput> m_instanceInputs;
    bool m_readsModel = false;
};

}  // namespace engine
