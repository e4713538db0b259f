// Texture x colour x vertex colour, no lighting.
#property _BaseColor color 1 1 1 1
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
    o_color = texture(_MainTex, v_uv) * _BaseColor * v_color;
}
