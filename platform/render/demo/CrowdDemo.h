#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace engine {

class LineRenderer;
class Material;
class Mesh;

// The demo scene's crowd, drawn the way the game draws its zombies: the figure's first blend shape
// is packed into texture-coordinate sets 1 to 3, the figures are instanced in batches of up to
// 1022 with a per-batch "_Data" array (random phase, alive flag), and "PlayerPos" follows a marker
// that circles the area; a guide line runs from the marker to a target.
class CrowdDemo : public Behaviour {
public:
    static void Reflect(TypeInfo<CrowdDemo>& t);

    // A copy of `source` named "<name>:repacked" whose uv1 = (dx, dy), uv2 = (dz, nx), uv3 = (ny, nz)
    // hold blend shape 0, frame 0 (position offsets d, normal offsets n); zeros without a blend shape.
    static std::shared_ptr<Mesh> RepackBlendShape(const Mesh& source);

    int BatchCount() const { return static_cast<int>(m_batches.size()); }

protected:
    void Start() override;
    void Update() override;

private:
    struct Batch {
        std::vector<Matrix4x4> matrices;
        MaterialPropertyBlock block;
    };

    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    int m_count = 4000;
    Vector2 m_areaSize{40.0f, 40.0f};
    // No figure within this distance of the area's centre (room for the marker and the line).
    float m_clearRadius = 0.0f;
    float m_animationSpeed = 1.5f;
    Ref<Transform> m_player;
    float m_orbitRadius = 6.0f;
    float m_orbitDegreesPerSecond = 30.0f;
    Ref<LineRenderer> m_guideLine;
    Ref<Transform> m_guideTarget;

    std::shared_ptr<Mesh> m_repacked;
    std::vector<Batch> m_batches;
};

}  // namespace engine
