#pragma once
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

class Mesh;

// Simple shapes centred on the origin, with normals and texture coordinates, facing outwards.
class MeshPrimitives {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size = {1.0f, 1.0f, 1.0f});
    // In the XY plane, its front towards -z.
    static std::shared_ptr<Mesh> Quad(Vector2 size = {1.0f, 1.0f});
    // Along the y axis, capped.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
    // Along the y axis; `height` includes both caps.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                         int rings = 8);
};

}  // namespace engine
