// A dashed line: u runs along the line (tiled lines: one unit per width), v across it. Dashes of
// _DashLength in u, _DashFill of each filled, moving along at _ScrollSpeed.
#property _BaseColor color 1 1 1 1
#property _DashLength float 2
#property _DashFill float 0.5
#property _ScrollSpeed float 1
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
uniform float _DashLength;
uniform float _DashFill;
uniform float _ScrollSpeed;
uniform float u_time;
out vec4 o_color;
void main() {
    float along = fract(v_uv.x / max(_DashLength, 0.0001) - u_time * _ScrollSpeed);
    if (along > _DashFill) discard;
    float edge = smoothstep(0.0, 0.2, v_uv.y) * smoothstep(1.0, 0.8, v_uv.y);
    o_color = _BaseColor * v_color * vec4(1.0, 1.0, 1.0, edge);
}
