/*
 * Holds the GLSL text of two built-in shaders and turns each into a Shader on first request.
 * Vertex and fragment stages share one string, split by the #vertex and #fragment lines.
 */
#include "platform/render/BuiltinShaders.h"

#include "platform/render/Shader.h"

namespace engine {

namespace {
constexpr const char* SPRITE = R"(#property _BaseColor color 1 1 1 1
#property _MainTex texture white
#vertex
in vec3 a_position;
in vec4 a_color;
in vec4 a_uv0;
in mat4 a_model;
uniform mat4 u_viewProjection;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_color = a_color;
    v_uv = a_uv0.xy;
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
}
#fragment
in vec4 v_color;
in vec2 v_uv;
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
out vec4 o_color;
void main() {
    o_color = texture(_MainTex, v_uv) * v_color * _BaseColor;
}
)";

// Pixels map to clip space with y up: on an 800 wide screen, x = 400 gives 400 / 800 * 2 - 1 = 0,
// the middle.
constexpr const char* UI = R"(#vertex
in vec2 a_screen;
in vec2 a_texcoord;
in vec4 a_tint;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_tint;
void main() {
    v_uv = a_texcoord;
    v_tint = a_tint;
    gl_Position = vec4(a_screen / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#fragment
in vec2 v_uv;
in vec4 v_tint;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_tint;
}
)";
}  // namespace

// The static is built on the first call and keeps a reference, so the shader outlives its users
// until program exit.
std::shared_ptr<Shader> BuiltinShaders::Sprite() {
    static const std::shared_ptr<Shader> shader = Shader::FromSource("Builtin/Sprite", SPRITE);
    return shader;
}

std::shared_ptr<Shader> BuiltinShaders::Ui() {
    static const std::shared_ptr<Shader> shader = Shader::FromSource("Builtin/Ui", UI);
    return shader;
}

}  // namespace engine
