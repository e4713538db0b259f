// The play's zombie crowd: one figure per instance, standing up out of the XY play plane (up is
// world -z) and turning about that axis to face the car; animated in the vertex stage.
//   uv1 = (dx, dy), uv2 = (dz, nx), uv3 = (ny, nz): the position and normal offsets of the pose
//   the animation swings to and back, once every AnimDuration seconds.
//   _Data (per instance): x = phase offset in 0..1, y = 1 alive, 0 dead (not drawn).
//   PlayerPos: the car's world position (w 0). MasterScale scales the figure.
#property _BaseColor color 1 1 1 1
#property AnimDuration float 1
#property MasterScale float 1
#property PlayerPos vector 0 0 0 0
#vertex
in vec3 a_position;
in vec3 a_normal;
in vec4 a_uv1;
in vec4 a_uv2;
in vec4 a_uv3;
in mat4 a_model;
in vec4 _Data;
uniform mat4 u_viewProjection;
uniform float u_time;
uniform float AnimDuration;
uniform float MasterScale;
uniform vec4 PlayerPos;
out vec3 v_normal;
out float v_tint;
void main() {
    if (_Data.y < 0.5) {
        gl_Position = vec4(2.0, 2.0, 2.0, 1.0);  // outside the view: a dead zombie is not drawn
        v_normal = vec3(0.0, 0.0, -1.0);
        v_tint = 0.0;
        return;
    }
    float phase = fract(u_time / max(AnimDuration, 0.0001) + _Data.x);
    float weight = 0.5 - 0.5 * cos(6.2831853 * phase);
    vec3 local = (a_position + vec3(a_uv1.xy, a_uv2.x) * weight) * MasterScale;
    vec3 normal = normalize(a_normal + vec3(a_uv2.y, a_uv3.xy) * weight);

    vec3 origin = a_model[3].xyz;
    float scale = length(a_model[0].xyz);
    vec3 up = vec3(0.0, 0.0, -1.0);
    vec3 toPlayer = PlayerPos.xyz - origin;
    vec3 forward = vec3(toPlayer.xy, 0.0);
    forward = dot(forward, forward) > 1e-6 ? normalize(forward) : vec3(0.0, -1.0, 0.0);
    vec3 right = cross(up, forward);
    vec3 world = origin + (right * local.x + up * local.y + forward * local.z) * scale;
    v_normal = right * normal.x + up * normal.y + forward * normal.z;
    v_tint = _Data.x;
    gl_Position = u_viewProjection * vec4(world, 1.0);
}
#fragment
in vec3 v_normal;
in float v_tint;
uniform vec4 _BaseColor;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 o_color;
void main() {
    float diffuse = max(dot(normalize(v_normal), -u_lightDirection), 0.0);
    vec3 albedo = _BaseColor.rgb * (0.85 + 0.3 * v_tint);
    o_color = vec4(albedo * (u_ambient + u_lightColor * diffuse), _BaseColor.a);
}
