#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Asset.h"
#include "platform/render/PropertySheet.h"

namespace engine {

// A GLSL 330 core program: a vertex and a fragment stage and the default values of its
// properties. Authored as `<path>.shader` under assets/Resources:
//
//   #property _BaseColor color 1 1 1 1      (float <v> | vector <x y z w> | color <r g b a> |
//   #property _MainTex texture white         texture white|black|gray)
//   #vertex
//   ...GLSL without #version...
//   #fragment
//   ...GLSL...
//
// What the stages get: vertex inputs a_position (vec3), a_normal (vec3), a_color (vec4, white when
// the mesh has none), a_uv0..a_uv3 (vec4), a_model (mat4, per instance), and per instance any vec4
// input named like a vector-array property; uniforms u_view, u_projection, u_viewProjection
// (mat4), u_cameraPosition (vec3), u_time (float, game seconds), u_viewport (vec4: x, y, width,
// height in pixels), u_lightDirection (vec3, the way the light shines), u_lightColor, u_ambient
// (vec3), and every property by its own name (float, vec4, sampler2D). The fragment output is
// `out vec4 o_color`.
class Shader : public Asset {
public:
    // The process-wide id of a property name; the same name always gives the same id.
    static int PropertyToID(std::string_view name);
    static std::string PropertyName(int id);

    // Parses the sectioned text; throws engine::Error naming what is wrong.
    static std::shared_ptr<Shader> FromSource(std::string name, std::string_view text);
    // The magenta stand-in for a shader that will not load or compile (one shared instance).
    static std::shared_ptr<Shader> Placeholder();
    // A new magenta stand-in, for a file that did not decode.
    static std::shared_ptr<Shader> MakePlaceholder(std::string name);
    // The shader at a Resources path, or none.
    static std::shared_ptr<Shader> Find(const std::string& path);

    Shader();
    const std::string& GetName() const { return m_name; }
    const std::string& VertexSource() const { return m_vertex; }
    const std::string& FragmentSource() const { return m_fragment; }
    // Property defaults; a texture default has no texture and the colour of its named default.
    const PropertySheet& Defaults() const { return m_defaults; }
    bool IsPlaceholder() const { return m_placeholder; }
    std::uint64_t Uid() const { return m_uid; }

private:
    std::string m_name;
    std::string m_vertex;
    std::string m_fragment;
    PropertySheet m_defaults;
    bool m_placeholder = false;
    std::uint64_t m_uid;
};

// Process-wide serial numbers of render resources (back ends key their GPU copies by them).
std::uint64_t NextRenderUid();

}  // namespace engine
