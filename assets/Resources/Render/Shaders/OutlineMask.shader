// Marks the object's pixels in the stencil buffer (its material writes no colour).
#property _ZTest float 8
#vertex
in vec3 a_position;
in mat4 a_model;
uniform mat4 u_viewProjection;
void main() {
    gl_Position = u_viewProjection * (a_model * vec4(a_position, 1.0));
}
#fragment
out vec4 o_color;
void main() {
    o_color = vec4(0.0);
}
