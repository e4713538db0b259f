#pragma once
#include <memory>
#include <string_view>

namespace engine {

class Mesh;

// The authored mesh file, `<path>.mesh.json`: either a primitive,
//   { "name": "Ground", "primitive": { "type": "box", "size": [40, 0.2, 40] } }
// (box size; quad size [w, h]; cylinder, sphere, capsule radius, height, segments, rings), or lists:
//   { "name": "Zombie", "vertices": [[x, y, z], ...], "normals": [...], "colors": [[r, g, b, a], ...],
//     "uv0": [[u, v], ...] (2 to 4 numbers each; also uv1..uv3),
//     "triangles": [i, ...] or "subMeshes": [[i, ...], [i, ...]],
//     "blendShapes": [{ "name": "Sway", "vertices": [[dx, dy, dz], ...], "normals": [...] }] }
// Normals are computed when absent. Throws engine::Error naming what is wrong.
std::shared_ptr<Mesh> ReadMeshFile(std::string_view text);

}  // namespace engine
