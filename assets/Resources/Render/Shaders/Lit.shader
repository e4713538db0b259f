// Diffuse lighting from the main light plus ambient; texture x colour.
#property _BaseColor color 1 1 1 1
#property _MainTex texture white
#property _MainTex_Tiling vector 1 1 0 0
#vertex
in vec3 a_position;
in vec3 a_normal;
in vec4 a_uv0;
in mat4 a_model;
uniform mat4 u_viewProjection;
uniform vec4 _MainTex_Tiling;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    v_normal = mat3(a_model) * a_normal;
    v_uv = a_uv0.xy * _MainTex_Tiling.xy + _MainTex_Tiling.zw;
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
}
#fragment
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 _BaseColor;
uniform sampler2D _MainTex;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    vec4 albedo = texture(_MainTex, v_uv) * _BaseColor;
    o_color = vec4(albedo.rgb * (u_ambient + u_lightColor * diffuse), albedo.a);
}
