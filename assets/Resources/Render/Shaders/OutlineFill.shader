// The outline: the mesh pushed out along its smoothed normals (uv3, else its normals) by
// _OutlineWidth, in _OutlineColor, where the mask did not mark (its material's stencil test).
#property _OutlineColor color 1 1 1 1
#property _OutlineWidth float 2
#property _ZTest float 8
#vertex
in vec3 a_position;
in vec3 a_normal;
in vec4 a_uv3;
in mat4 a_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform float _OutlineWidth;
void main() {
    vec3 smoothNormal = dot(a_uv3.xyz, a_uv3.xyz) > 0.0 ? a_uv3.xyz : a_normal;
    vec4 viewPosition = u_view * (a_model * vec4(a_position, 1.0));
    vec3 viewNormal = normalize(mat3(u_view) * (mat3(a_model) * smoothNormal));
    // Wider with distance, so the outline keeps about the same size on screen.
    viewPosition.xyz += viewNormal * viewPosition.z * _OutlineWidth / 1000.0;
    gl_Position = u_projection * viewPosition;
}
#fragment
uniform vec4 _OutlineColor;
out vec4 o_color;
void main() {
    o_color = _OutlineColor;
}
